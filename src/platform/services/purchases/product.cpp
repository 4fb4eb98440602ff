#include "platform/services/purchases/product.h"

#include <array>

#include <fmt/core.h>

namespace quorbly {

std::string Product::localizedPriceString() const {
    return fmt::format("${:.2f}", price);
}

std::string_view reasonName(PurchaseFailureReason reason) {
    constexpr std::array kNames{"UserCancelled", "DuplicateTransaction", "ExistingPurchasePending", "LedgerUnwritable"};
    return kNames.at(static_cast<std::size_t>(reason));
}

}  // namespace quorbly
