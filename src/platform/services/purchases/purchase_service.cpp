#include "platform/services/purchases/purchase_service.h"

#include <algorithm>

#include "platform/services/purchases/purchase_sheet.h"

namespace quorbly {

PurchaseService::PurchaseService(Engine& engine, const std::filesystem::path& ledgerFile, std::vector<Product> products,
                                 StoreListener& listener)
    : engine_(engine), products_(std::move(products)), listener_(listener), ledger_(Ledger::open(ledgerFile)) {
    answers_.emplace_back(
        [this] { ledger_ ? listener_.OnInitialized() : listener_.OnInitializeFailed("LedgerUnreadable"); });
    engine.answersDue.connect(*this, [this] { deliver(); });
}

const Product* PurchaseService::product(std::string_view id) const {
    const auto found = std::ranges::find(products_, id, &Product::id);
    return found == products_.end() ? nullptr : &*found;
}

void PurchaseService::initiatePurchase(const Product& product) {
    if (sheet_) return fail(product, PurchaseFailureReason::ExistingPurchasePending);
    if (hasReceipt(product.id)) return fail(product, PurchaseFailureReason::DuplicateTransaction);
    const Callback<bool> answer{*this, [this, product](bool confirmed) {
                                    confirmed ? sell(product) : fail(product, PurchaseFailureReason::UserCancelled);
                                }};
    sheet_ = openSheet<PurchaseSheet>(engine_, "Platform/Purchase", product, answer);
}

void PurchaseService::sell(const Product& product) {
    if (!ledger_->record(product.id, product.type == ProductType::NonConsumable, engine_.clock().utc())) {
        fail(product, PurchaseFailureReason::LedgerUnwritable);
    }
}

void PurchaseService::fail(const Product& product, PurchaseFailureReason reason) {
    answers_.emplace_back([this, product, reason] { listener_.OnPurchaseFailed(product, reason); });
}

bool PurchaseService::confirm(std::string_view transactionId) {
    awaitsConfirmation_ = !ledger_->finish(transactionId);
    return !awaitsConfirmation_;
}

void PurchaseService::restoreTransactions(Callback<bool> done) {
    bool recorded = true;
    for (const std::string& id : std::set{ledger_->owned()})
        recorded &= ledger_->record(id, true, engine_.clock().utc());
    answers_.emplace_back([done = std::move(done), recorded] { done(recorded); });
}

void PurchaseService::deliver() {
    for (const auto& answer : std::exchange(answers_, {})) answer();
    if (!ledger_ || ledger_->pending().empty() || std::exchange(awaitsConfirmation_, true)) return;
    listener_.ProcessPurchase(Transaction{ledger_->pending().front()});
}

}  // namespace quorbly
