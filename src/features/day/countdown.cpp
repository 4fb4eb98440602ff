/*
 * Runs a countdown that outlives the app's run, through a stored timer and a running flag in the
 * preferences. OnBtnPress starts one and CheckAndStart resumes one; both lead to
 * SetTheTimeWhenClockStart, whose routine ticks until the time is up and then calls runOut.
 */
#include "features/day/countdown.h"

#include "state/time/time_text.h"

namespace quorbly {

Countdown::Countdown(const Placement& placement, std::string_view name, Key<bool> Prefs::*running)
    : GameComponent(placement), name_(name), running_(prefs.*running) {}

void Countdown::OnBtnPress() {
    CreateTimerObject();
    timer_->SaveTime();
    SetTheTimeWhenClockStart();
}

void Countdown::startUnlessRunning() {
    if (!running_()) OnBtnPress();
}

void Countdown::CheckAndStart(bool fromBGApp) {
    const bool restoring = !timer_;
    if (restoring) CreateTimerObject();
    const bool hasTimeLeft = timer_->CheckTimer();
    // Without the flag no countdown is under way, so a timer without time left must not trigger
    // the end action.
    if (!running_()) return;
    if (hasTimeLeft && restoring) SetTheTimeWhenClockStart();
    if (!hasTimeLeft && (restoring || !fromBGApp)) runOut(restoring ? Found::Restoring : Found::Returning);
}

void Countdown::SetTheTimeWhenClockStart() {
    timer_->StartTimer();
    running_.set(true);
    // An earlier routine must stop first, or two of them would tick and both would reach runOut.
    ticking_.stop();
    ticking_ = start(UpdateWaitingPeriod());
}

Routine Countdown::UpdateWaitingPeriod() {
    while (timer_->isTimerStart()) {
        co_await seconds(1);
        tick();
    }
    runOut(Found::Ticking);
}

void Countdown::tick() {
    if (running_()) ticked(timeLeft());
}

std::string Countdown::timeLeft() const {
    // Reads as zero time until a timer is made.
    return timer_ ? timer_->GetTime() : clockText({});
}

void Countdown::SetValues() {
    ticking_.stop();
    forget(prefs, name_, running_);
}

void Countdown::forget(Prefs& prefs, std::string_view name, Key<bool>& running) {
    prefs.plain().erase(PrefKeys::TIMER_PREFIX + std::string{name});
    running.set(false);
}

}  // namespace quorbly
