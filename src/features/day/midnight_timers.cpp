/*
 * Sizes the two daily countdowns to the rest of the local day and adds their end events. Each
 * length is stored before the base class starts, because CreateTimerObject reads it from the
 * preferences, also when it resumes a countdown.
 */
#include "features/day/midnight_timers.h"

namespace quorbly {
namespace {

int secondsLeftToday(const Context& ctx) {
    // If DailyPuzzle_Time is 86400, then 23:59:30.7 floors to 86370 and leaves 30 seconds.
    // Flooring rounds the rest up, so the countdown does not end before midnight.
    const auto sinceMidnight = std::chrono::floor<std::chrono::seconds>(ctx.clock.timeOfDay());
    return ctx.consts.DailyPuzzle_Time - static_cast<int>(sinceMidnight.count());
}

}  // namespace

void DailyRewardTimer::OnBtnPress() {
    log.debug("################  BB TimerStart");
    prefs.DailyRewardTime.set(secondsLeftToday(ctx));
    Countdown::OnBtnPress();
}

void DailyRewardTimer::SetValues() {
    Countdown::SetValues();
    // Cleared before the event, so that a listener can already have the countdown checked again.
    HasTimerObj_ = false;
    ended();
}

void DailyRewardTimer::CheckForDailyRewardTimer() {
    if (!std::exchange(HasTimerObj_, true)) CheckAndStart(false);
}

void DailyRewardTimer::onPause(bool paused) {
    if (paused) return;
    log.debug("Pause TTTTTTIMER");
    CheckAndStart(false);
}

void DailyRewardTimer::CreateTimerObject() {
    log.debug("################ KxT4");
    makeTimer(prefs.DailyRewardTime());
}

void DailyRewardTimer::SetTheTimeWhenClockStart() {
    log.debug("################  CC TimerStart");
    Countdown::SetTheTimeWhenClockStart();
}

void PuzzleTimer::OnBtnPress() {
    prefs.PuzzleTime.set(secondsLeftToday(ctx));
    Countdown::OnBtnPress();
}

void PuzzleTimer::SetValues() {
    Countdown::SetValues();
    prefs.onPuzzleClockComplete();
}

void PuzzleTimer::onFocus(bool focused) {
    if (focused) CheckAndStart(false);
}

}  // namespace quorbly
