/*
 * Switches between three panels: the boxes, the countdown, and the notice that the day is over.
 * The stored LastdayNumber decides at each Show: a negative value offers the boxes, while zero or
 * more names the box already opened. A claim stores the box and its coins, promises the prize, and
 * then starts the animation that pays it and turns to the countdown. The countdown's text arrives
 * through the timer's signals, which are connected once in onCreate.
 */
#include "features/bonus/daily_bonus.h"

#include <array>

#include "features/day/midnight_timers.h"
#include "framework/animation/tween_manager.h"
#include "framework/feedback/sound.h"
#include "state/collections/chance.h"

namespace quorbly {

// The claim draws one of these at random; which box was tapped has no influence on the amount.
constexpr std::array kBonusCoins{25, 35, 45};
constexpr float kBoxPulse = 0.9F;
constexpr float kBoxPulseSeconds = 0.5F;
constexpr float kOpeningSeconds = 1.5F;
constexpr float kOpenedSeconds = 1;
constexpr float kChosenScale = 1.6F;
constexpr float kCoinFlowVolume = 0.5F;

void DailyBonus::onCreate() {
    onClick("btnCancel", &DailyBonus::CloseButton);
    for (int box = 0; box < std::ssize(Gifts_); ++box) SetEvent(box);
    auto& timer = instance<DailyRewardTimer>();
    listen(timer.ticked, &DailyBonus::SetTime);
    // At midnight the countdown has nothing left to show, and the new day is taken up later.
    listen(timer.ended, [this] {
        // A player who still has the boxes in view keeps them, since the notice replaces nothing
        // but the countdown.
        if (timerObj_.activeSelf()) showPanel(dayOver_);
    });
}

void DailyBonus::SetEvent(int buttonIndex) {
    log.debug("buttonIndex :{}", buttonIndex);
    listen(Gifts_[buttonIndex]->clicked, [this, buttonIndex] { ClaimDailyReward(buttonIndex); });
}

void DailyBonus::Show() {
    Dialog::Show();
    log.debug("AAAAAAAAAAAAAAAAAAAA  LastDay:{}", prefs.LastdayNumber());
    // Box 0 is a real claim, so the test includes zero.
    prefs.LastdayNumber() >= 0 ? AlreadyClaimed() : offerBoxes();
}

void DailyBonus::offerBoxes() {
    showPanel(GiftContainer_);
    for (Button* box : Gifts_) {
        // Ends a pulse left from an earlier Show before a new one starts on the same box.
        tween::kill(*box);
        TweenManager::ButtonStickerEffect(*box, kBoxPulse, kBoxPulseSeconds);
    }
}

// The claim is final once the box is stored, so the payout must not depend on this dialog staying open.
void DailyBonus::ClaimDailyReward(int index) {
    log.debug("[DailyReward]Index:{}", index);
    // A second tap during the animation stops here, because the first has already stored its
    // index.
    if (prefs.LastdayNumber() >= 0) return;
    prefs.LastdayNumber.set(index);
    prefs.ClaimedDailyBonus.set(CUtils::GetRandom(ctx.random, kBonusCoins));
    prize_.promise({.coins = prefs.ClaimedDailyBonus()});
    start(GiftAnimation(index));
}

Routine DailyBonus::GiftAnimation(int index) {
    Button& TargetGift = *Gifts_[index];
    singleOut(TargetGift);
    co_await seconds(kOpeningSeconds);

    TargetGift.setSprite(openedBox(index));
    log.debug("[Daily Reward] Const._2xCoin:{}", prefs.ClaimedDailyBonus());
    prize_.pay();
    instance<Sound>().Play(Sound::Others::CoinFlow, kCoinFlowVolume);
    claimBurst_.play();
    co_await seconds(kOpenedSeconds);

    AlreadyClaimed();
    ctx.analytics.SendEvent("daily_reward", "selected", prefs.GetTotalDaysOfLogin());
    ctx.analytics.SendUserProperties("daily_reward", prefs.GetTotalDaysOfLogin());
}

void DailyBonus::singleOut(Button& chosen) {
    // The move takes 1.5 / 3 = 0.5 seconds and the shake the remaining 1, so the sequence ends
    // just as GiftAnimation swaps in the opened box. The other boxes are gone after 0.25.
    constexpr float kMoveSeconds = kOpeningSeconds / 3;
    constexpr float kShakeStrength = 14;
    constexpr int kShakesASecond = 16;
    for (Button* box : Gifts_) {
        tween::kill(*box);
        if (box != &chosen) tween::fadeGroup(*box, 0, kMoveSeconds / 2);
    }
    tween::sequence(chosen)
        .append(tween::moveWorld(chosen, chosen.parent()->worldPosition(), kMoveSeconds))
        .join(tween::scale(chosen, kChosenScale, kMoveSeconds).ease(Ease::OutBack))
        .append(tween::shakePosition(chosen, kOpeningSeconds - kMoveSeconds, kShakeStrength, kShakesASecond));
}

// Works from the stored box and coins alone, so it serves both a fresh claim and a dialog that is
// opened again later.
void DailyBonus::AlreadyClaimed() {
    instance<DailyRewardTimer>().startUnlessRunning();
    log.debug("Daiy Reward Timer");
    log.debug("IsDailyRewardTimer:{}", TextArgument(prefs.isDailyRewardTimerStart()).text());
    showPanel(timerObj_);
    txtCoins_.setText(fmt::format("+{}", prefs.ClaimedDailyBonus()));
    txtCoins_.parent()->setActive(prefs.ClaimedDailyBonus() > 0);
    // Stands in until the timer's next tick reaches SetTime.
    TimerText_.setText("<B>00:00:00</B>");
    OpenGift_.setSprite(openedBox(prefs.LastdayNumber()));
}

void DailyBonus::showPanel(const Node& shown) {
    // Compares addresses, so a node other than these three would hide them all.
    for (Node* panel : {&GiftContainer_, &timerObj_, &dayOver_}) panel->setActive(panel == &shown);
}

// A restored record may name a box that this dialog does not have.
Sprite DailyBonus::openedBox(int index) const {
    // With three boxes, a stored 4 gives 4 % 3 = 1. The callers pass zero or more; a negative
    // index would stay negative.
    return engine().resources().sprite(fmt::format("Gifts/{}_open", index % std::ssize(Gifts_)));
}

void DailyBonus::SetTime(const std::string& time) {
    log.debug("Bonus Time :{}", time);
    TimerText_.setText(fmt::format("<b>{}</B>", time));
}

void DailyBonus::CloseButton() {
    glitter_.stop();
    Close();
}

}  // namespace quorbly
