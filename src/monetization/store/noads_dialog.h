// Offers the removal of ads, with a bonus of coins for taking it here.
#pragma once

#include "framework/dialogs/dialog.h"
#include "framework/wallet/promised_prize.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

class NoadsDialog final : public Dialog {
public:
    using Dialog::Dialog;

private:
    void onCreate() override;
    void onStart() override;
    void buyOrClaim();
    void BtnClaim();

    Text& txtPrice_ = bind<Text>("txtPrice");
    PromisedPrize& bonus_ = node().as<PromisedPrize>();
    bool isPressed_ = false;
};

}  // namespace quorbly
