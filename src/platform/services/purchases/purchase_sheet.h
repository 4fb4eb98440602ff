// The sheet on which the player confirms or cancels a purchase.
#pragma once

#include "platform/services/purchases/product.h"
#include "platform/services/sheets/sheet.h"

namespace quorbly {

class PurchaseSheet final : public Sheet {
public:
    /// The answer says whether the player confirmed.
    PurchaseSheet(const Placement& placement, const Product& product, Callback<bool> answer);

private:
    void onConfirm() override { finish(true); }
    void onClose() override { finish(false); }
    void finish(bool confirmed);

    Callback<bool> answer_;
};

}  // namespace quorbly
