/*
 * Offers a gift for a watched video and pays it out in timed steps. When the video is done a prize
 * is drawn; a dialog that still shows takes it through accept() and reveals and pays it in
 * DispenseGifts(), and otherwise it is paid at once. isAccepted_ marks the point of no return:
 * from then on the dialog can't be closed by the player, and another Show() merely closes it.
 */
#include "features/lucky_wheel/surprise_reward.h"

#include "features/lucky_wheel/wheel_of_fortune_dialog.h"
#include "features/lucky_wheel/wheel_rules.h"
#include "framework/dialogs/dialog_controller.h"
#include "monetization/ads/ad_manager.h"
#include "platform/engine/flow/tweens.h"

namespace quorbly {

constexpr float kRaysGrowSeconds = 1;
constexpr float kRaysSwing = 180;
constexpr float kRaysSwingSeconds = 20;
constexpr float kDeclineDelay = 1;
constexpr float kDeclineFadeSeconds = 1;
constexpr float kUnwrapSeconds = 1;
constexpr float kRewardSeconds = 2;

bool SurpriseReward::CanShow(Context& ctx) {
    return ctx.consts.CurrentGameCounter >= ctx.consts.SurpriseRewardGameCounter && isRewardedVideoReady(ctx);
}

void CUtils::ShowSurpriseReward(Context& ctx) {
    if (SurpriseReward::CanShow(ctx)) showDialog(ctx, DialogType::SurpriseReward);
}

void SurpriseReward::onCreate() {
    onClick("WatchAd", &SurpriseReward::WatchAd);
    onClick("noThanks", &SurpriseReward::ClosePanel);
}

void SurpriseReward::Show() {
    Dialog::Show();
    // Another dialog has covered it in the middle of its payout, which was made then.
    if (isAccepted_) return Close();
    // Tweens left from an earlier showing would go on changing the same scale and rotation.
    tween::kill(particle_);
    tween::scale(particle_, 1, kRaysGrowSeconds);
    tween::rotate(particle_, kRaysSwing, kRaysSwingSeconds).from().ease(Ease::Linear).loops(kForever, Loop::Yoyo);
    // The count starts over once the offer is shown, not once it is taken, so a player who
    // declines waits just as long for the next one.
    consts.CurrentGameCounter = 0;
    noThanks_.setAlpha(0);
    // The button is invisible for the first second and must not take taps until DelayLoad() begins
    // to fade it in.
    noThanks_.setInteractive(false);
    start(DelayLoad());
    report("shown");
}

Routine SurpriseReward::DelayLoad() {
    co_await seconds(kDeclineDelay);
    tween::fadeGroup(noThanks_, 1, kDeclineFadeSeconds);
    noThanks_.setInteractive(true);
}

// The video may outlast the dialog, so the game and not the dialog owns its completion.
void SurpriseReward::WatchAd() {
    report("click");
    // The manager comes with the first visit to Home; without it there is no video to be had.
    auto* ads = find<AdManager>();
    if (!ads) return showNoVideoToast(ctx);
    ads->ShowRewardedVideo({ctx, [&ctx = ctx, dialog = Ref{this}] {
                                // The stock is read when the video ends, not when it was asked
                                // for, so that is the stock that decides between spins and coins.
                                const Prize prize = drawSurprise(ctx.random, ctx.prefs.TotalSpinFreeTurn());
                                dialog && dialog->IsShowing() ? dialog->accept(prize)
                                                              : PromisedPrize::payPrize(ctx, prize);
                            }});
}

void SurpriseReward::accept(Prize prize) {
    isAccepted_ = true;
    // The promise is made before DispenseGifts() starts to wait, so the prize is on record during
    // the whole reveal.
    prize_.promise(prize);
    setClosable(false);
    anim.setInteractive(false);
    start(DispenseGifts(prize));
}

Routine SurpriseReward::DispenseGifts(Prize prize) {
    co_await seconds(kUnwrapSeconds);
    report("claim");
    // drawSurprise() fills either spins or coins. A prize of 3 spins shows "spinsWon" and "+3";
    // one of 50 coins shows "coinsWon" and "+50".
    const bool isSpins = prize.spins > 0;
    giftContainer_.setActive(false);
    rewardContainer_.setActive(true);
    bind("spinsWon").setActive(isSpins);
    bind("coinsWon").setActive(!isSpins);
    rewardAmount_.setText(fmt::format("+{}", isSpins ? prize.spins : prize.coins));
    prize_.pay();
    // This has to follow pay(), since the wheel is brought up to date for spins that are already
    // in stock.
    if (auto* wheel = find<WheelOfFortuneDialog>(); wheel && isSpins) wheel->SetSpinValue();
    report(isSpins ? "spins" : "coins");
    co_await seconds(kRewardSeconds);
    Close();
}

void SurpriseReward::Close() {
    Dialog::Close();
    // The swing repeats forever, so without the kill it would go on after closing and undo the
    // reset below.
    tween::kill(particle_);
    particle_.setScale(0);
    particle_.setRotation(0);
}

void SurpriseReward::CloseByOverlay() {
    Dialog::CloseByOverlay();
    if (!isAccepted_) report("ignore");
}

void SurpriseReward::ClosePanel() {
    Close();
    report("ignore");
}

void SurpriseReward::report(std::string_view step) {
    ctx.analytics.SendEvent("surpriseReward", "reward", step);
}

}  // namespace quorbly
