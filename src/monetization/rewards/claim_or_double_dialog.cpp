/*
 * Promises the reward as soon as it is loaded, then settles it by one of two buttons. A plain
 * claim pays the promise here and moves on after a short delay. The video path hands the amount to
 * `CUtils::ShowRewardAds`, whose follow-up dialog pays the double.
 */
#include "monetization/rewards/claim_or_double_dialog.h"

#include "framework/animation/tween_manager.h"
#include "monetization/rewards/reward_videos.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

constexpr float kMoveOnDelay = 1.5F;

void _2xCommonDialog::onCreate() {
    onClick("btnWatchAd", &_2xCommonDialog::btnWatchAd);
    onClick("btnDirectClaim", &_2xCommonDialog::btnClaim);
}

void _2xCommonDialog::Load2xDialog(std::string_view title, int coinValue, DialogType dialogType, bool isPregenrated,
                                   bool doNotShow, std::function<void()> onSimpleClaim,
                                   std::function<void()> on2xClaim) {
    reward_ = {coinValue, dialogType, isPregenrated, doNotShow, std::move(onSimpleClaim), std::move(on2xClaim)};
    prize_.promise({.coins = coinValue});
    consts._2xheader = title;
    consts._2xCoin = coinValue;
    bind<Text>("txtTitle").setText(title);
    bind<Text>("noOfCoin").setText(formatText("+{0}", coinValue));

    const bool isChallenge = consts.JumpDialogType == DialogType::Seasonal;
    bind("panelwithMsg").setActive(isChallenge);
    bind("txtCongo").setActive(!isChallenge);
    if (isChallenge) TweenManager::FillProgressBar(bind<Image>("progressbar"), 1);
}

void _2xCommonDialog::btnWatchAd() {
    // After a plain claim the reward is spent, so it can no longer be doubled.
    if (claim_) return;
    consts.JumpDialogType = reward_.origin;
    consts.JumpDialogPregenrated = reward_.isPregenrated;
    // The promise is released only by a watched video, so an abandoned one leaves the plain claim
    // open.
    CUtils::ShowRewardAds(ctx, reward_.coins, 0, prize_.releaseWhenWatched(reward_.on2xClaim));
    ctx.analytics.SendEvent("activity", "event", "2xclaim");
}

void _2xCommonDialog::btnClaim() {
    // The dialog stays up for another 1.5 seconds, and a second press in that time must not pay
    // again.
    if (std::exchange(claim_, true)) return;
    bind<Button>("btnWatchAd").setInteractable(false);
    celebrate();
    prize_.pay();
    ctx.analytics.SendEvent("activity", "event", "xclaim");
    after(kMoveOnDelay, [this] { moveOn(!reward_.doNotShow); });
    // Runs right after the payment, before the dialog moves on.
    if (reward_.onSimpleClaim) reward_.onSimpleClaim();
}

}  // namespace quorbly
