// Offers the removal of ads, with a bonus of coins for taking it here.
#pragma once

#include "framework/dialogs/dialog.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

class NoadsDialog final : public Dialog {
public:
    using Dialog::Dialog;

    /// Also pays the bonus, once it is earned.
    void Close() override;

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void BtnClaim();

    Text& txtPrice_ = bind<Text>("txtPrice");
    bool isPressed_ = false;
};

/// Pays the bonus if it is earned and unpaid, as it is when the game stopped between the purchase and the claim.
void payNoAdsBonus(Context& ctx);

}  // namespace quorbly
