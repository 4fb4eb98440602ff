// Sells the game's products through a sheet and a ledger. It charges no money.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/core/lifetime.h"
#include "platform/services/purchases/ledger.h"
#include "platform/services/purchases/product.h"

namespace quorbly {

class Component;
class Engine;

class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitializeFailed(std::string_view reason) = 0;
    /// Comes again at every start until `PurchaseService::confirm`, and holds back the next purchase until then.
    virtual void ProcessPurchase(const Transaction& transaction) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized() = 0;
};

/// It initialises as it is made. The listener outlives it, and is only ever called when the engine's answers are due.
class PurchaseService : public Tracked {
public:
    PurchaseService(Engine& engine, const std::filesystem::path& ledgerFile, std::vector<Product> products,
                    StoreListener& listener);

    /// Null for an id that is not for sale.
    [[nodiscard]] const Product* product(std::string_view id) const;
    [[nodiscard]] bool hasReceipt(std::string_view id) const { return ledger_ && ledger_->owned().contains(id); }

    // These need a successful initialisation.

    void initiatePurchase(const Product& product);
    /// The game has stored what the reported purchase grants. After false it should say so again later.
    [[nodiscard]] bool confirm(std::string_view transactionId);
    /// Answers whether it worked, and then reports each owned product as a purchase.
    void restoreTransactions(Callback<bool> done);

private:
    void deliver();
    void sell(const Product& product);
    void fail(const Product& product, PurchaseFailureReason reason);

    Engine& engine_;
    const std::vector<Product> products_;
    StoreListener& listener_;
    std::optional<Ledger> ledger_;
    std::vector<std::function<void()>> answers_;
    Ref<Component> sheet_;
    bool awaitsConfirmation_ = false;
};

}  // namespace quorbly
