// Offers a rewarded video for coins or, when it was opened from the lucky wheel, for spins.
#pragma once

#include <string_view>

#include "framework/dialogs/dialog.h"
#include "framework/wallet/promised_prize.h"
#include "platform/engine/widgets/button.h"

namespace quorbly {

class RewardedVideoDialog final : public Dialog {
public:
    using Dialog::Dialog;

private:
    enum class Step { Offered, Earned, Paid };

    void onCreate() override;
    void LoadVideo();
    void SetAmount(int amount, std::string_view msg, std::string_view titleMsg);
    void ShowRewardAds();
    void CallBack();
    void CallBackSpin();
    void Claim();

    Button& btnClaim_ = bind<Button>("btnClaim");
    Node& videoIcon_ = bind("videoIcon");
    PromisedPrize& prize_ = node().as<PromisedPrize>();
    const bool forSpin_ = consts.IS_REWARD_AD_SHOW_FromSpin;
    Step step_ = Step::Offered;
};

}  // namespace quorbly
