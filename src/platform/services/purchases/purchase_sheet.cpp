#include "platform/services/purchases/purchase_sheet.h"

#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

PurchaseSheet::PurchaseSheet(const Placement& placement, const Product& product, Callback<bool> answer)
    : Sheet(placement), answer_(std::move(answer)) {
    bind<Text>("productTitle").setText(product.title);
    bind<Text>("productPrice").setText(product.localizedPriceString());
    if (Sprite picture = engine().resources().sprite(product.picture)) {
        bind<Image>("productPicture").setSprite(std::move(picture));
    }
}

void PurchaseSheet::finish(bool confirmed) {
    dismiss();
    answer_(confirmed);
}

}  // namespace quorbly
