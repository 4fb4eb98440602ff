// The in-app store: it reads the catalogue, starts purchases and hears what the purchase service reports.
#pragma once

#include "monetization/store/catalogue.h"
#include "platform/services/purchases/purchase_service.h"
#include "state/game_component.h"

namespace quorbly {

/// Reach it through `instance<Purchaser>()`. It raises `Prefs::onStoreParse`, and the store's events of `GameEvents`.
class Purchaser final : public GameComponent, public StoreListener {
public:
    using GameComponent::GameComponent;

    [[nodiscard]] bool IsParseDone() const { return !coinIAP_.empty(); }
    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    /// Does nothing once the store is initialised.
    void InitializePurchasing();

    /// Every screen and gift text names a product by its index here.
    [[nodiscard]] const std::vector<CoinIAP>& coinIAP() const { return coinIAP_; }
    /// Null for an index that the catalogue lacks.
    [[nodiscard]] const CoinIAP* entry(int index) const;
    /// Nothing until the store is initialised, and for an unknown product.
    [[nodiscard]] std::optional<std::string> localizedPriceString(std::string_view productId) const;
    /// The store's price, or else the catalogue's after `currencySign`.
    [[nodiscard]] std::string newPrice(const CoinIAP& entry, std::string_view currencySign = "$") const;
    [[nodiscard]] std::string oldPrice(const CoinIAP& entry, std::string_view currencySign = "$") const;

    void BuyProduct(int index);
    void BuyProductID(std::string_view productId);
    void RestorePurchases();

    void OnInitializeFailed(std::string_view reason) override;
    void ProcessPurchase(const Transaction& transaction) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;
    void OnInitialized() override { initialized_ = true; }

    /// Raised after each purchase that is not a restoration.
    Event<const Product&> onPurchaseAppsFlyer;

private:
    void onCreate() override;
    Routine readCatalogue();
    void grantAndAnnounce(const std::string& productId);
    void announcePurchase(const std::string& productId);
    void confirmStoredGrant();
    void onRestored(bool succeeded);

    std::vector<CoinIAP> coinIAP_;
    std::vector<IAPItem> iapItems_;
    std::optional<PurchaseService> service_;
    std::optional<std::string> unconfirmed_;
    bool initialized_ = false;
    /// Whatever the store reports before the player starts a purchase is an earlier one.
    bool IsRestore_ = true;
};

/// Whether the store exists and has read its catalogue.
bool isStoreParsed(Context& ctx);

}  // namespace quorbly
