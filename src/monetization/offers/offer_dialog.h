// Sells the product of the timed offer.
#pragma once

#include "framework/dialogs/dialog.h"

namespace quorbly {

class OfferDialog final : public Dialog {
public:
    using Dialog::Dialog;

    void Show() override;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void LoadOffer();
    void NoadsButton();
    void showLoading(bool loading);

    Node& btnBuy_ = bind("btnBuy");
    int RandomIndex_ = prefs.RandomOffer();
};

}  // namespace quorbly
