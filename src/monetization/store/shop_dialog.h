// The coin shop: the first products of the catalogue.
#pragma once

#include "framework/dialogs/dialog.h"
#include "monetization/store/shop_row.h"
#include "platform/engine/widgets/scroll_view.h"

namespace quorbly {

class ShopDialog final : public Dialog {
public:
    using Dialog::Dialog;

    void Show() override;
    void LoadItemPrice();

private:
    void onCreate() override;
    void InitStore();
    void PriceUpdate(int index);
    void SetNoAdsButton();
    /// A row's buy button: the catalogue's item at that index.
    void OnBuyProduct(int index);
    void showLoading(bool loading);
    void btnClose();

    ScrollView& scrollRect_ = bind<ScrollView>("scrollRect");
    std::vector<Color> colors_ = attribute<std::vector<Color>>("colors");
    std::vector<ShopRow*> IAPProductList_;
};

namespace CUtils {

/// Opens the shop or, for a frequent visitor who has bought nothing, the beginner's offer.
void OpenShopDialog(Context& ctx);

}  // namespace CUtils
}  // namespace quorbly
