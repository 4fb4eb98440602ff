/*
 * Offers a timed deal when the balance runs low, and shows its countdown on a button. A balance
 * change that passes mayStartOffer picks an offer and, after a short delay, starts DailyOffer,
 * whose ticks come back to UpdateText and whose end comes back to ClockComplete. A gift enters
 * through StartDailyOffer instead and skips those checks. OfferCounter in prefs links the two
 * classes, as DailyOffer counts a start and ClockComplete an end.
 */
#include "monetization/offers/iap_offer.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/scenes/base_controller.h"
#include "framework/widgets/text_setters.h"
#include "monetization/offers/daily_offer.h"
#include "monetization/offers/offer_rules.h"
#include "platform/engine/flow/tweens.h"
#include "state/time/action_timers.h"
#include "state/time/time_text.h"

namespace quorbly {

using namespace std::chrono_literals;

constexpr float kStartDelay = 0.5F;

void IAPOffer::onCreate() {
    listen(Offers_.clicked, [this] { showDialog(ctx, DialogType::Offer); });
    listenWhileEnabled(events.onBalanceChanged, &IAPOffer::onBalanceChanged);
    listenWhileEnabled(events.onTimeUIChange, &IAPOffer::UpdateText);
    listenWhileEnabled(events.onGuideShowing, [this] { SetIAPOfferGiftTimerUI(false); });
    listenWhileEnabled(events.onGuideClosing, [this] { SetIAPOfferGiftTimerUI(true); });
    listenWhileEnabled(events.ReloadGame, [this] { SetIAPOfferGiftTimerUI(true); });
    listenWhileEnabled(prefs.onOfferClockComplete, &IAPOffer::ClockComplete);
}

void IAPOffer::onBalanceChanged() {
    // Several balance changes within the half second of delay would otherwise each choose an offer
    // and start a countdown.
    if (pendingStart_.running() || !mayStartOffer()) return;
    prefs.RandomOffer.set(chooseOffer(ctx.random, consts.IAP_Offers, prefs.RandomOffer()));
    pendingStart_ = after(kStartDelay, [this] { instance<DailyOffer>().OnBtnPress(consts.Dailyoffer_Wait_Time); });
}

bool IAPOffer::mayStartOffer() {
    constexpr int kSessionsThatSpareAGift = 2;
    // An offer counts when it starts and again when it ends.
    constexpr int kOneOfferOver = 2;
    // Keeps a running gift offer from being replaced by an ordinary one outside the gameplay scene
    // while GameSession is 0 or 1.
    const bool sparesGiftOffer = !isCurrentScene(ctx, CommonConst::GAMEPLAY_SCENE_NO) && prefs.isOfferActive() &&
                                 prefs.IsDailyBonusOfferActive() && consts.GameSession < kSessionsThatSpareAGift;
    const bool inFirstLevel = prefs.Active_Category() == 0 && prefs.Active_Level() == 0;
    if (sparesGiftOffer || consts.MULTIPLAYER_CLICK || inFirstLevel) return false;
    // A balance equal to the minimum is already enough to refuse.
    if (consts.Current_Balance >= consts.Dailyoffer_MinCoin) return false;
    // A count of 0 may start at once, 1 refuses because an ordinary offer is still running, and 2
    // goes on to the waiting time below.
    if (prefs.OfferCounter() != kOneOfferOver) return prefs.OfferCounter() == 0;
    return CUtils::IsActionAvailable(ctx, "IAPOffer", consts.Dailyoffer_Time_Gep, false);
}

void IAPOffer::StartDailyOffer(int index) {
    // Making the countdown ends an offer that ran out while the game was closed, which clears the gift's mark.
    auto& countdown = instance<DailyOffer>();
    prefs.RandomOffer.set(index);
    // Must be set before OnBtnPress, which adds a start to OfferCounter when the mark is missing.
    prefs.IsDailyBonusOfferActive.set(true);
    countdown.OnBtnPress(consts.Dailyoffer_Login_Wait_Time);
}

void IAPOffer::SetIAPOfferGiftTimerUI(bool WantToShow) {
    if (prefs.isOfferActive()) text2D_.setText(instance<DailyOffer>().remainingTime());
    // True is only a request: the button stays hidden without an active offer or before
    // GameSession reaches OfferTimer_AppearOn.
    Offers_.setActive(WantToShow && prefs.isOfferActive() && consts.GameSession >= Const::OfferTimer_AppearOn);
}

void IAPOffer::ClockComplete() {
    prefs.OfferCounter.add(1);
    Offers_.setActive(false);
}

void IAPOffer::UpdateText(const std::string& time) {
    constexpr float kBeatScale = 1.2F;
    constexpr float kShakeSeconds = 0.5F;
    constexpr float kShakeStrength = 5;
    // A text that cannot be parsed counts as no time left and gets the urgent look.
    const auto left = parseTimeOfDay(time).value_or(0s);
    if (left < 1min) {
        // This branch runs every second, so the tween of the second before is ended before the
        // next begins.
        tween::kill(text2D_, true);
        tween::scale(text2D_, kBeatScale, 1).from();
    } else if (left % 1min == 0s) {
        tween::shakePosition(Offers_, kShakeSeconds, kShakeStrength).delay(1);
    }
    text2D_.setColor(left < 1min ? urgentColor_ : restingColor_);
    CExtension::SetText(ctx, text2D_, time);
}

void showOfferButton(Context& ctx, bool wantToShow) {
    if (auto* offer = ctx.engine.find<IAPOffer>()) offer->SetIAPOfferGiftTimerUI(wantToShow);
}

}  // namespace quorbly
