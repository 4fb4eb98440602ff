/*
 * Plays the celebration of a solved puzzle and pays for it. `LoadWinDialog` moves the active
 * position first and starts `CheckUnlock`, a routine that shows the panel beat by beat. The record
 * of the win waits behind `isRecordDue_` until `GetNextWord`, which the routine, a claim or an
 * interruption may reach first. `isClaimed_` likewise lets the word reward be claimed once. An
 * ordinary frontier win stays open until a claim closes it, while a replay or a frontier level up
 * closes by itself through `HidePanel`, which picks the next scene or dialog.
 */
#include "gameplay/win/win_dialog.h"

#include "features/challenge/season_rules.h"
#include "framework/animation/tween_manager.h"
#include "framework/dialogs/dialog_controller.h"
#include "framework/feedback/sound.h"
#include "framework/header/header_manager.h"
#include "gameplay/win/win_record.h"
#include "monetization/ads/ad_manager.h"

namespace quorbly {

using namespace CommonConst;

constexpr float kBeat = 0.5F;  ///< The sequence moves in steps of this length.
constexpr float kAfterRecordSeconds = 0.2F;
constexpr float kShadeLiftSeconds = 0.3F;
constexpr float kLightSweepDegrees = 180;
constexpr float kLightSweepSeconds = 20;
constexpr float kGiftFlightSeconds = 1;
constexpr float kGiftStartScale = 0.25F;
constexpr float kGiftOpenSeconds = 2;
constexpr float kMultipliedScale = 1.7F;
constexpr float kBeforePaymentSeconds = 1;
constexpr float kAfterPaymentSeconds = 2;

void WinDialog::onCreate() {
    onClick("claimButton", &WinDialog::ClaimCoins);
    onClick("claimButtonx10", &WinDialog::ClaimCoinsx10);
}

void WinDialog::LoadWinDialog() {
    ++consts.CurrentGameCounter;
    events.bannerWanted(false);
    winDialogOpen(true);
    instance<AdManager>().AdPrepare();

    // `resetPanel` and `CheckUnlock` read `win_`, so it has to be filled before them. Only the
    // active position moves here; the frontier follows in `GetNextWord`.
    win_ = advanceActivePosition(ctx);
    isRecordDue_ = true;
    if (win_.isLastLevel) countSeasonalWin(ctx);
    resetPanel();
    start(CheckUnlock());
}

// Undoes what the previous win left behind, because the same nodes and flags serve each run. The
// claim buttons and the progress bar start hidden and are switched on by later steps.
void WinDialog::resetPanel() {
    Multiplier_ = 1;
    isClaimed_ = false;
    for (Node* hidden : std::initializer_list<Node*>{&content_, &GiftPanel_, &ProgressBar_, &txtPoints_5_,
                                                     &claimButton_, &claimButtonx10_}) {
        hidden->setActive(false);
    }
    claimButton_.setAlpha(1);
    ClaimButtons_.setScale(0);
    imgProgressBar_.setFillAmount(0);

    title_.setText(win_.heading());
    bind("rewardCoin").setActive(win_.isLastLevel);
    if (win_.isLastLevel) {
        showReward(consts.WORD_COIN);
    } else {
        txtCoin_.setText("Winner");
    }

    Anim_.setActive(true);
    // The fade-out of the last `HidePanel` may still be running, and its end would switch the
    // shade off under the new panel.
    tween::kill(overlay_);
    overlay_.setActive(true);
    overlay_.setAlpha(0);
    tween::fadeGroup(overlay_, 1, kBeat);
}

// Claims are offered only for a frontier win that does not complete its level. A frontier level up
// waits three beats (1.5 s) before the record instead of two (1 s), then opens the gift. If a
// claim has already recorded the win, the call to `GetNextWord` here does nothing.
Routine WinDialog::CheckUnlock() {
    const bool isFrontierLevelUp = win_.isLastLevel && win_.isLevelUp();
    co_await seconds(kBeat);
    TweenManager::ZoomPopUpEffect(content_, Anim_);
    instance<Sound>().Play(Sound::Others::WordUp, Sound::BUTTON_VOL);
    co_await seconds(kBeat);
    showLight();
    co_await seconds(kBeat);
    bind<Particles>("particlePrefb").play();
    co_await seconds(2 * kBeat);
    showProgress();
    co_await nextFrame();

    if (win_.isLastLevel && !isFrontierLevelUp) co_await offerClaims();
    co_await seconds((isFrontierLevelUp ? 3 : 2) * kBeat);
    GetNextWord();
    co_await seconds(kAfterRecordSeconds);

    if (isFrontierLevelUp) co_await openGift();
    if (isFrontierLevelUp || !win_.isLastLevel) HidePanel();
}

void WinDialog::showLight() {
    bind<Particles>("particleStars").play();
    tween::scale(light_, 1, 2 * kBeat);
    tween::rotate(light_, kLightSweepDegrees, kLightSweepSeconds).from().ease(Ease::Linear).loops(kForever, Loop::Yoyo);
}

void WinDialog::showProgress() {
    // Indices start at 0, so winning puzzle 2 of a level of 5 shows "3/5" and fills the bar to
    // 0.6. The cap keeps the count from exceeding the total.
    const int solved = std::min(win_.won.puzzle + 1, win_.puzzlesInLevel);
    bind<Text>("levelName").setText(fmt::format("Level {}", win_.won.level + 1));
    bind<Text>("levelCount").setText(fmt::format("{}/{}", solved, win_.puzzlesInLevel));
    bind("goal").setActive(win_.isLastLevel);
    ProgressBar_.setActive(true);
    tween::fadeGroup(ProgressBar_, 0, kBeat).from();
    tween::fill(imgProgressBar_, win_.levelProgress(), kBeat).delay(kBeat).onStart([this] {
        txtPoints_5_.setActive(win_.isLastLevel && prefs.serverLBSynced());
    });
}

// With a video on offer, the multiplied claim shows first and the plain one fades in a second
// later. Without one, the plain claim appears at once in the highlight colour.
Routine WinDialog::offerClaims() {
    bind<Particles>("psNext").play();
    tween::scale(ClaimButtons_, 1, kBeat).ease(Ease::OutBack);
    const bool offersVideo = consts.ClaimMultiplier && isRewardedVideoReady(ctx);
    if (offersVideo) {
        // Plain claims raise this count and a multiplied claim sets it back to 0, so enough plain
        // claims in a row lift the offer from x10 to x20.
        const bool isBonusDue = consts.currentUnclaimedCount >= consts.UnclaimedBonusCounter;
        Multiplier_ = isBonusDue ? UnclaimedRewardMulitplier : RewardAdsMultiplier;
        ctx.analytics.SendEvent("extraClaim", "claimShown", multiplierLabel());
        claimButtonx10_.label().setText(fmt::format("Claim x{}", Multiplier_));
        claimButtonx10_.setColor(highlightClaimColor_);
        claimButtonx10_.setActive(true);
        co_await seconds(2 * kBeat);
        tween::fadeGroup(claimButton_, 0, 2 * kBeat).from();
    }
    claimButton_.setColor(offersVideo ? unhighlightClaimColor_ : highlightClaimColor_);
    // The multiplied claim may have gone through during the wait above, and the plain button must
    // not come back then.
    claimButton_.setActive(!isClaimed_);
}

Routine WinDialog::openGift() {
    Node& closed = bind("closeGift");
    Node& open = bind("openGift");
    // The gift flies from the place of the `goal` node to {0, 0}, growing from a quarter of its
    // size on the way.
    const Vec2 giftPos = bind("goal").worldPosition();
    content_.setActive(false);
    GiftPanel_.setActive(true);
    closed.setActive(true);
    open.setActive(false);
    Giftimage_.setWorldPosition(giftPos);
    tween::move(Giftimage_, {0, 0}, kGiftFlightSeconds).ease(Ease::InOutCubic);
    tween::scale(Giftimage_, kGiftStartScale, kGiftFlightSeconds).from().ease(Ease::InOutCubic);
    co_await seconds(kGiftFlightSeconds);

    closed.setActive(false);
    open.setActive(true);
    tween::punchScale(Giftimage_, kGiftStartScale, kBeat);
    particleGift_.play();
    instance<Sound>().Play(Sound::Others::CoinFlow, Sound::BUTTON_VOL);
    co_await seconds(kGiftOpenSeconds);
}

// Clearing the flag before anything else makes the later calls from the sequence, a claim, a
// pause, a quit or a disable harmless repeats.
void WinDialog::GetNextWord() {
    if (!std::exchange(isRecordDue_, false)) return;
    // Once the frontier has moved, no later start offers this claim again, so the reward is owed until it is taken.
    if (win_.isLastLevel && !win_.isLevelUp() && !isClaimed_) owedReward_.promise({.coins = consts.WORD_COIN});
    // Comes before `oweLevelReward`, which asks whether the frontier has passed the last category
    // and so needs the frontier already moved.
    recordWin(ctx, win_);
    if (win_.isLastLevel && win_.isLevelUp()) {
        oweLevelReward();
        onLevelUpAF(prefs.TotalUnlockedLevelAdded());
    }
}

// Both kinds of claim pass through here, and only the first gets true. A video that finishes after
// the plain claim therefore pays nothing more.
bool WinDialog::takeClaim() {
    claimButton_.setActive(false);
    claimButtonx10_.setActive(false);
    return !std::exchange(isClaimed_, true);
}

void WinDialog::ClaimCoins() {
    if (!takeClaim()) return;
    ++consts.currentUnclaimedCount;
    ctx.analytics.SendEvent("extraClaim", "claimClick", "None");
    payWordReward(consts.WORD_COIN, kBeforePaymentSeconds);
    start(hideAfterPayment());
}

// Nothing is claimed yet: `takeClaim` runs only in the video's callback, so the plain claim
// remains open if that never comes.
void WinDialog::ClaimCoinsx10() {
    claimButtonx10_.setActive(false);
    claimButton_.setColor(highlightClaimColor_);
    ctx.analytics.SendEvent("extraClaim", "claimClick", multiplierLabel());
    instance<AdManager>().ShowRewardedVideo({*this, [this] { start(claimMultiplied()); }});
}

Routine WinDialog::claimMultiplied() {
    if (!takeClaim()) co_return;
    consts.currentUnclaimedCount = 0;
    const int coins = Multiplier_ * consts.WORD_COIN;
    // Called before the first wait, so that the win is recorded at once. The payment falls 1.5 s
    // from now, one second after the new sum appears, and the panel hides at 3.5 s.
    payWordReward(coins, kBeat + kBeforePaymentSeconds);
    co_await seconds(kBeat);
    showReward(coins);
    ctx.analytics.SendEvent("extraClaim", "claimed", multiplierLabel());
    // Two yoyo loops make one swell to 1.7 and back, one second each way.
    tween::scale(reward_, kMultipliedScale, 2 * kBeat).loops(2, Loop::Yoyo);
    co_await hideAfterPayment();
}

void WinDialog::payWordReward(int coins, float delay) {
    // The flight is stored from this frame on, so the win is recorded in it too: a kill must not offer the claim again.
    GetNextWord();
    // If the win was recorded before the claim, `GetNextWord` promised the plain reward. It is let
    // go here because `coins` takes its place.
    owedReward_.release();
    payCoinsAfter(ctx, coins, delay);
}

Routine WinDialog::hideAfterPayment() {
    co_await seconds(kBeforePaymentSeconds + kAfterPaymentSeconds);
    HidePanel();
}

void WinDialog::showReward(int coins) {
    txtCoin_.setText(fmt::format("{} Coins", coins));
}

std::string WinDialog::multiplierLabel() const {
    return fmt::format("{}x", Multiplier_);
}

void WinDialog::HidePanel() {
    // The turning of the light loops forever, so it must be stopped before its scale and rotation
    // are reset.
    tween::kill(light_);
    light_.setScale(0);
    light_.setRotation(0);
    for (Particles* effect : Anim_.all<Particles>()) {
        effect->stop();
        effect->clear();
    }
    Anim_.setActive(false);
    tween::fadeGroup(overlay_, 0, kShadeLiftSeconds).ease(Ease::InQuad).onComplete([this] {
        overlay_.setActive(false);
    });
    // The dialog stack takes no requests while the panel is open, so this and the event come
    // before `leaveAfterLevelUp` shows a dialog.
    consts.Is_WinDialogOpen = false;
    winDialogOpen(false);

    if (win_.isLastLevel && win_.isLevelUp()) return leaveAfterLevelUp();
    const bool returnsToSelection = win_.isWorldUp() && prefs.AreYouZovediriz();
    instance<AdManager>().ShowInterstitial(returnsToSelection ? WORLD_SCENE_NO : GAMEPLAY_SCENE_NO);
}

// The level's or the category's coins are won with the record, though their dialog opens a few seconds later.
void WinDialog::oweLevelReward() {
    // Beyond the last category `leaveAfterLevelUp` shows neither reward dialog, so no coins are
    // owed for it.
    if (win_.isWorldUp() && isPastLastCategory(ctx)) return;
    consts.owedLevelReward = win_.isWorldUp() ? Const::Category_Completion_Coins : consts.Level_Completion_Coins;
    PromisedPrize::owe(ctx, {.coins = consts.owedLevelReward});
}

// Shows the dialog of the completed category or level. Once the frontier is past the last
// category, it goes to the world scene or the closing dialog instead.
void WinDialog::leaveAfterLevelUp() {
    if (!win_.isWorldUp() || !isPastLastCategory(ctx)) {
        showDialog(ctx, win_.isWorldUp() ? DialogType::Medals : DialogType::LevelUp, DialogShow::REPLACE_CURRENT);
    } else if (prefs.AreYouZovediriz()) {
        instance<AdManager>().ShowInterstitial(WORLD_SCENE_NO);
    } else {
        // The active position now points past the last category, where there is nothing to play,
        // so it returns to the first. The event below is sent after this, with the position
        // already reset.
        prefs.Active_Category.set(0);
        prefs.Active_Level.set(0);
        instance<Sound>().PlayButton();
        showDialog(ctx, DialogType::Zovediriz, DialogShow::REPLACE_CURRENT);
        ctx.analytics.SendEvent("category", "selected", prefs.currentWorldName());
    }
}

}  // namespace quorbly
