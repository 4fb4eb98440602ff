// What the purchase service sells, and why a sale can fail.
#pragma once

#include <string>
#include <string_view>

namespace quorbly {

enum class ProductType { Consumable, NonConsumable };

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;
    std::string picture;  ///< The path of a sprite.
    float price = 0;      ///< In dollars.

    [[nodiscard]] std::string localizedPriceString() const;
};

enum class PurchaseFailureReason { UserCancelled, DuplicateTransaction, ExistingPurchasePending, LedgerUnwritable };

std::string_view reasonName(PurchaseFailureReason reason);

}  // namespace quorbly
