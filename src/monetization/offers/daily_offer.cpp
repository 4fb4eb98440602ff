/*
 * Runs one countdown at a time and keeps its state in prefs, so that it can be resumed. OnBtnPress
 * starts it, tick reports the time left every second, and SetValuesOffer ends it and raises
 * onOfferClockComplete, which IAPOffer answers.
 */
#include "monetization/offers/daily_offer.h"

#include "monetization/offers/iap_offer.h"

namespace quorbly {

constexpr const char* kTimerName = "KxT2";

void DailyOffer::OnBtnPress(int delayTime) {
    if (!prefs.IsDailyBonusOfferActive()) prefs.OfferCounter.add(1);
    KxT2_.emplace(*this, kTimerName, delayTime);
    KxT2_->SaveTime();
    SetTheTimeWhenClockStart();
    showOfferButton(ctx, true);
}

void DailyOffer::SetTheTimeWhenClockStart() {
    KxT2_->StartTimer();
    prefs.isOfferActive.set(true);
    // The old loop must stop first, or two loops would report the time every second.
    ticking_.stop();
    ticking_ = start(tick());
}

Routine DailyOffer::tick() {
    while (prefs.isOfferActive() && KxT2_->isTimerStart()) {
        co_await seconds(1);
        events.onTimeUIChange(remainingTime());
    }
    SetValuesOffer();
}

void DailyOffer::SetValuesOffer() {
    // Lets an offer end once: a second call would raise onOfferClockComplete again and IAPOffer
    // would count another end.
    if (!prefs.isOfferActive()) return;
    hasObject_ = false;
    prefs.isOfferActive.set(false);
    prefs.IsDailyBonusOfferActive.set(false);
    ticking_.stop();
    KxT2_->StopTimer();
    prefs.onOfferClockComplete();
}

void DailyOffer::CheckForOfferTimer() {
    if (!std::exchange(hasObject_, true)) CheckAndStart(true);
}

void DailyOffer::onPause(bool paused) {
    if (!paused) CheckAndStart(false);
}

void DailyOffer::CheckAndStart(bool fromBGApp) {
    // An empty timer marks the first check, which alone restarts the ticking. Later checks can
    // only end an offer that has run out, and do so when fromBGApp is false, as onPause passes it
    // on a return to the app.
    const bool firstCheck = !KxT2_;
    if (firstCheck) {
        KxT2_.emplace(
            *this, kTimerName,
            prefs.IsDailyBonusOfferActive() ? consts.Dailyoffer_Login_Wait_Time : consts.Dailyoffer_Wait_Time);
    }
    if (!prefs.isOfferActive()) return;
    if (!KxT2_->CheckTimer()) {
        if (firstCheck || !fromBGApp) SetValuesOffer();
    } else if (firstCheck) {
        SetTheTimeWhenClockStart();
    }
}

std::string DailyOffer::remainingTime() const {
    return KxT2_->GetTime();
}

}  // namespace quorbly
