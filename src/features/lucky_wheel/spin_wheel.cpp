/*
 * Builds the prize wheel and takes a spin from the press of the button to the payout. btnSpin
 * settles the segment, the stock of spins and the promised winnings before anything turns.
 * SpinTheWheel then plays the result out, and either pays or hands the winnings to a doubling
 * offer. From the press until countSpin, isSpinning_ holds off further presses, reloads and
 * changes of the lock.
 */
#include "features/lucky_wheel/spin_wheel.h"

#include "features/lucky_wheel/wheel_rules.h"
#include "framework/dialogs/dialog_controller.h"
#include "framework/feedback/sound.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/rewards/claim_or_double_dialog.h"
#include "platform/engine/flow/tweens.h"
#include "state/time/action_timers.h"

namespace quorbly {

/// The board's rotation with the first segment under the pointer.
constexpr float kRestAngle = 150;
constexpr int kFullTurn = 360;
constexpr float kBadgeSeconds = 0.5F;
constexpr float kPayoutSeconds = 2;
constexpr float kSpinVolume = 0.25F;

void SpinWheel::onCreate() {
    if (segments() < 2 || color_.size() != prize_.size())
        node().fail("a wheel needs two or more prizes, each with a colour");
    for (int segment = 0; segment < segments(); ++segment) addSegment(segment);
    SpinBoard_.setRotation(kRestAngle);
    onClick("SpinButton", &SpinWheel::btnSpin);
    listenWhileEnabled(events.ReloadGame, &SpinWheel::CheckForLockSpin);
}

void SpinWheel::addSegment(int segment) {
    auto& wedge = face_.instantiate("LuckyWheel/Segment").as<Image>();
    // Each wedge sits as far back as the board will turn forward for it. With 45 degrees per item,
    // wedge 2 stands at -240 and the board stops at 150 + 90 = 240, which cancels out under the
    // pointer.
    wedge.setRotation(-kRestAngle - static_cast<float>(anglePerItem(segments()) * segment));
    wedge.setColor(color_[segment]);
    wedge.get<Text>("amount").setNumber(prize_[segment]);
    wedge.get("coin").setActive(segment != kFreeSegment);
    wedge.get("free").setActive(segment == kFreeSegment);
}

void SpinWheel::onDisable() {
    // A spin cut short by leaving is closed here, because isSpinning_ left set would make
    // LoadWheel and btnSpin refuse.
    if (isSpinning_ && !engine().quitting()) {
        instance<Sound>().Stop();
        countSpin();
    }
    prefs.onSpinValueChange(prefs.TotalSpinFreeTurn());
}

void SpinWheel::LoadWheel() {
    if (isSpinning_) return;
    freeTurn_ = false;
    Reset();
}

void SpinWheel::Reset() {
    tween::kill(badge_);
    tween::scale(badge_, 0, kBadgeSeconds).ease(Ease::InFlash);
    particleSystem_.stop();
    partical_.clear();
    allowLeaving(true);
    // A turn still under way would move the board off its rest angle again.
    tween::kill(SpinBoard_);
    SpinBoard_.setRotation(kRestAngle);
    prefs.onSpinValueChange(prefs.TotalSpinFreeTurn());
    CheckForLockSpin();
}

void SpinWheel::CheckForLockSpin() {
    // ReloadGame can arrive in mid-spin, when the stock is already reduced. After the last spin
    // the wheel would lock while it still turns, so the check waits for Reset.
    if (isSpinning_) return;
    tempText_.setText(spinsLeftText(prefs.TotalSpinFreeTurn()));
    prefs.TotalSpinFreeTurn() <= 0 ? LockedWheel() : UnLockedWheel();
}

void SpinWheel::LockedWheel() {
    if (isSpinning_) return;
    showLocked(true);
    CUtils::SetActionTime(ctx, action);
    clock_.ShowClockText(action);
}

void SpinWheel::showLocked(bool locked) {
    AvailableSpin_.setActive(!locked);
    NotAvailableSpin_.setActive(locked);
    SpinButton_.setInteractable(!locked);
}

// The button keeps its room, so that the wheel does not move.
void SpinWheel::allowLeaving(bool allowed) {
    dialog().setClosable(allowed);
    btnBackToGame_.setAlpha(allowed ? 1 : 0);
    btnBackToGame_.setInteractive(allowed);
}

void SpinWheel::btnSpin() {
    if (std::exchange(isSpinning_, true)) return;
    SpinButton_.setInteractable(false);
    prefs.TotalSpin_Wheel.add(1);
    allowLeaving(false);
    instance<Sound>().Play(Sound::Others::Spin, kSpinVolume);

    const int stock = prefs.TotalSpinFreeTurn();
    itemNumber_ = drawSegment(ctx.random, segments(), freeTurn_);
    if (itemNumber_ == kFreeSegment) {
        log.debug("Free Turn :1 Spin :{}", stock);
    } else {
        // A stock of 3 becomes 2, and both 1 and 0 become 0, so it never turns negative. The free
        // segment leaves the stock alone.
        prefs.TotalSpinFreeTurn.set(std::max(stock, 1) - 1);
    }
    // Promised before the wheel turns, and settled later by pay or by release.
    winnings_.promise({.coins = prize_[itemNumber_]});
    // Whole turns do not change where the board stops: 5 turns and segment 2 at 45 degrees make
    // 1890, which lies 90 past the rest angle.
    const int angle = anglePerItem(segments()) * itemNumber_ + turns_ * kFullTurn;
    start(SpinTheWheel(speed_ * static_cast<float>(turns_), static_cast<float>(angle)));
}

Routine SpinWheel::SpinTheWheel(float time, float maxAngle) {
    particleSystem_.play();
    tween::rotate(SpinBoard_, kRestAngle + maxAngle, time).ease(Ease::OutCubic);
    // As long as the rotation above, so the result appears when the board comes to rest.
    co_await seconds(time);
    instance<Sound>().Stop();
    particleSystem_.stop();

    if (prize_[itemNumber_] > 0) {
        showPrize();
        co_await seconds(kBadgeSeconds);
        consts.currentDailyBonusOffer.clear();
        // The offer has by now taken the winnings and counted the spin; going on would do both a
        // second time.
        if (offerDoubling()) co_return;
        partical_.play();
        instance<Sound>().Play(Sound::Others::Badge, 1);
        winnings_.pay();
        co_await seconds(kPayoutSeconds);
    }
    countSpin();
}

void SpinWheel::showPrize() {
    badge_.setColor(color_[itemNumber_]);
    txtAchivedCoin_.setNumber(prize_[itemNumber_]);
    tween::scale(badge_, 1, kBadgeSeconds).ease(Ease::OutFlash);
}

bool SpinWheel::offerDoubling() {
    // On false nothing has been released, and the caller pays the plain prize.
    if (!dialog().IsShowing() || !isRewardedVideoReady(ctx)) return false;
    auto* offer = showDialog<_2xCommonDialog>(ctx, DialogType::_2XCoinCommon, DialogShow::REPLACE_CURRENT);
    if (!offer) return false;
    countSpin();
    consts.JumpDialogType = DialogType::WheelOfFortune;
    consts.JumpDialogPregenrated = true;
    consts._2xCoinFor = "freespin";
    instance<Sound>().PlayButton();
    // The release takes the coins out of winnings_ and makes the offer responsible for them.
    offer->Load2xDialog("Lucky Spin", winnings_.release().coins, DialogType::WheelOfFortune, true, false);
    return true;
}

void SpinWheel::countSpin() {
    // Cleared before Reset, whose CheckForLockSpin would otherwise return without locking or
    // unlocking the wheel.
    isSpinning_ = false;
    ctx.analytics.SendEvent("activity", "event", "spinwheelcount");
    Reset();
}

}  // namespace quorbly
