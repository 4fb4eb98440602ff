/*
 * Reads the catalogue, sets up the purchase service and turns its reports into grants. The entries
 * and the items made from them are stored side by side, so one index serves both lists. A purchase
 * goes out through BuyProductID and comes back through ProcessPurchase, and the service gets its
 * confirmation only after the preferences are committed. IsRestore_ decides how a report is
 * treated: it starts as true, a purchase by the player clears it, and a restoration that finds a
 * receipt sets it again.
 */
#include "monetization/store/purchaser.h"

#include <algorithm>

#include "framework/feedback/toast.h"
#include "monetization/store/grants.h"
#include "monetization/store/shop_dialog.h"
#include "state/readers/feature_readers.h"

namespace quorbly {

constexpr const char* kLastGrantedKey = "last_granted_purchase";
constexpr float kBuyDelay = 0.1F;
constexpr float kFailureToastSeconds = 1.5F;
constexpr float kSuccessToastSeconds = 1;
constexpr float kRestoreToastDelay = 4;

void Purchaser::onCreate() {
    listen(events.preferencesCommitted, &Purchaser::confirmStoredGrant);
    start(readCatalogue());
}

Routine Purchaser::readCatalogue() {
    const Shop_Deserialize reader(ctx);
    // Without parsed data the list stays empty, so IsParseDone remains false and onStoreParse is
    // not raised.
    if (!reader.IsParseDone()) co_return;
    co_await endOfFrame();
    coinIAP_ = reader.GetIAPData();
    for (const CoinIAP& each : coinIAP_) {
        iapItems_.emplace_back(each);
        if (each.C_ID == Const::ThemesIAP) consts.ThemeCoin = each.Coin;
    }
    // This comes before the service is set up, so listeners that ask for prices now get the
    // catalogue's own, as initialized_ is still false.
    prefs.onStoreParse();
    InitializePurchasing();
}

void Purchaser::InitializePurchasing() {
    if (initialized_) return;
    if (!IsParseDone()) return log.debug("The store has no items to initialise with.");
    try {
        // A repeated call replaces the service of an earlier attempt. The flag that stops further
        // attempts is set by OnInitialized and not here, and after an exception service_ is empty.
        service_.emplace(engine(), ctx.services.purchases.ledgerFile, productsOf(coinIAP_), *this);
    } catch (const std::exception& error) {
        log.error("_________Store Exception :{}", error.what());
    }
}

void Purchaser::OnInitializeFailed(std::string_view reason) {
    log.error("The store cannot be initialised: {}", reason);
}

const CoinIAP* Purchaser::entry(int index) const {
    // With 6 entries, index 5 gives the last one, while -1 and 6 give null. The pointer leads into
    // coinIAP_, so it is valid only as long as that list is unchanged.
    return index >= 0 && index < std::ssize(coinIAP_) ? &coinIAP_[index] : nullptr;
}

std::optional<std::string> Purchaser::localizedPriceString(std::string_view productId) const {
    // Testing the flag first keeps an empty service_ from being dereferenced.
    const Product* product = initialized_ ? service_->product(productId) : nullptr;
    return product ? std::optional{product->localizedPriceString()} : std::nullopt;
}

std::string Purchaser::newPrice(const CoinIAP& entry, std::string_view currencySign) const {
    // The store's localised price wins. Without it, a New_Price that prints as 0.99 becomes $0.99
    // with the default sign.
    return localizedPriceString(entry.C_ID).value_or(fmt::format("{}{}", currencySign, entry.New_Price));
}

std::string Purchaser::oldPrice(const CoinIAP& entry, std::string_view currencySign) const {
    return localizedPriceString(entry.C_ID_Old).value_or(fmt::format("{}{}", currencySign, entry.Old_Price));
}

void Purchaser::BuyProduct(int index) {
    IsRestore_ = false;
    // The index is checked when the delay ends. One outside the catalogue passes on an empty id
    // instead of reading beyond iapItems_.
    after(kBuyDelay, [this, index] { BuyProductID(entry(index) ? iapItems_[index].productID : std::string{}); });
}

void Purchaser::BuyProductID(std::string_view productId) {
    // Cleared here as well, because callers may come with a product id and skip BuyProduct.
    IsRestore_ = false;
    if (!requireInternet(ctx)) return;
    if (!initialized_) return showToast(ctx, "BuyProductID FAIL. Not initialized.", kFailureToastSeconds);
    if (const Product* product = service_->product(productId)) return service_->initiatePurchase(*product);
    log.debug("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
}

// The grant and the transaction's id are stored in one commit, and the service hears of it only after that. So a kill
// before the commit brings the purchase back ungranted, and a kill after it brings back one that is known by its id.
void Purchaser::ProcessPurchase(const Transaction& transaction) {
    // Noted before the check for a repeat, so that a transaction which was granted earlier is
    // still confirmed at the next commit.
    unconfirmed_ = transaction.id;
    if (prefs.encrypted().getString(kLastGrantedKey) == transaction.id) return;
    prefs.encrypted().setString(kLastGrantedKey, transaction.id);
    prefs.encrypted().save();
    grantAndAnnounce(transaction.productId);
}

void Purchaser::confirmStoredGrant() {
    // Runs on every commit, and does nothing while no transaction waits. The id is dropped only
    // when confirm returns true, so otherwise the next commit tries again.
    if (unconfirmed_ && service_->confirm(*unconfirmed_)) unconfirmed_.reset();
}

void Purchaser::grantAndAnnounce(const std::string& productId) {
    prefs.IAPRecord.set(std::to_string(prefs.WordNumber()));
    // The search runs from the back, so if several entries share a product id, the last of them
    // decides the grant.
    const auto item = std::ranges::find(iapItems_.rbegin(), iapItems_.rend(), productId, &IAPItem::productID);
    if (item == iapItems_.rend()) return log.debug("The purchased product {} grants nothing.", productId);

    // A first purchase that removes the ads moves the count from 0 to 1 inside grant, and nothing
    // is added below. A coin pack leaves it at 0, and the step below makes it 1. Removing the ads
    // as a second purchase leaves it at 1, and the step below makes it 2.
    const int purchasesBefore = prefs.totalPurchaseItemAdded();
    grant(ctx, *item, IsRestore_);
    if (IsRestore_) {
        // The toast is asked for after the delay, because at start-up it does not exist yet.
        after(kRestoreToastDelay,
              [this] { showToast(ctx, "Your Restore Purchase Is Successful.", kSuccessToastSeconds); });
        return;
    }
    // Removing the ads has counted the player's first purchase already.
    if (prefs.totalPurchaseItemAdded() == purchasesBefore) prefs.totalPurchaseItemAdded.add(1);
    announcePurchase(productId);
}

void Purchaser::announcePurchase(const std::string& productId) {
    // Raised first, so that the total sent to analytics at the end includes this purchase.
    prefs.TotalIAPPurchases.add(1);
    showToast(ctx, "Your Purchase Is Successful.", kSuccessToastSeconds);
    onPurchaseAppsFlyer(*service_->product(productId));
    if (auto* shop = find<ShopDialog>()) shop->Close();
    ctx.analytics.SendEvent("iap", "purchased", productId);
    ctx.analytics.SendUserProperties("bought_iap", productId);
    ctx.analytics.SendUserProperties("total_bought_iap", prefs.TotalIAPPurchases());
}

void Purchaser::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    log.debug("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.id, reasonName(reason));
    // A duplicate means that the store already counts the product as the player's, so a lost
    // unlock is given back. Other reasons are only logged.
    if (reason == PurchaseFailureReason::DuplicateTransaction) grantOwnedProduct(ctx, product.id);
}

void Purchaser::RestorePurchases() {
    const PurchaseConfig& config = ctx.services.purchases;
    if (!initialized_) {
        IsRestore_ = false;
        log.debug("RestorePurchases FAIL. Not initialized.");
    } else if (!config.restoresOnRequest) {
        log.debug("RestorePurchases FAIL. Not supported on this platform. Current = {}", config.platformName);
    } else {
        // The outcome arrives later in onRestored.
        service_->restoreTransactions({*this, [this](bool succeeded) { onRestored(succeeded); }});
    }
}

void Purchaser::onRestored(bool succeeded) {
    if (!succeeded) return showToast(ctx, "Restore Purchase Failed", kFailureToastSeconds);
    const CoinIAP* noAds = entry(Const::Special_Noads_IAP);
    // Only the receipts of the no-ads entry and of the themes count as something to restore. The
    // entry is tested first because the catalogue may lack it.
    if ((noAds && service_->hasReceipt(noAds->C_ID)) || service_->hasReceipt(Const::ThemesIAP)) {
        IsRestore_ = true;
        log.debug("[IAP] Restore Done!");
    } else {
        showToast(ctx, "No Items to Restore", kFailureToastSeconds);
    }
}

bool isStoreParsed(Context& ctx) {
    // Looks the store up with find, so that the question does not bring it into being.
    const auto* purchaser = ctx.engine.find<Purchaser>();
    return purchaser && purchaser->IsParseDone();
}

}  // namespace quorbly
