/*
 * Grants free spins when a wait on the UTC clock is over. The stored start time decides this,
 * while the inherited timer mainly supplies the ticks. A tick that finds the wait over, a timer
 * that runs out and a return to the app all lead to CheckInClock, which grants through SetValues.
 */
#include "features/day/spin_timer.h"

#include "features/reminders/my_local_notification.h"
#include "framework/header/header_manager.h"
#include "state/time/action_timers.h"
#include "state/time/time_text.h"

namespace quorbly {
namespace {

using namespace std::chrono;

/// Nothing while no refill is under way.
std::optional<Ticks> timeWaited(const Context& ctx) {
    return CUtils::GetTimeSpan(ctx, ctx.prefs.SpinTimerStartDateTime(), true);
}

Ticks timeToRefill(const Context& ctx) {
    const Ticks wait = std::chrono::seconds{ctx.consts.SpinWheel_Wait_Time};
    // With a wait of 600 seconds, 400 waited leave 200, and 700 waited give zero instead of a
    // negative time. Without a stored start the rest is zero too, so callers that grant must ask
    // timeWaited first.
    return std::max(wait - timeWaited(ctx).value_or(wait), Ticks{});
}

}  // namespace

void SpinTimer::OnBtnPress() {
    Countdown::OnBtnPress();
    prefs.SpinTimerStartDateTime.set(dateTimeText(ctx.clock.utc()));
    if (auto* reminders = find<MyLocalNotification>()) reminders->SpinNotification();
}

void SpinTimer::CheckAndStart(bool fromBGApp) {
    log.debug("[Spin TImerer ]{}", TextArgument(prefs.isSpinTimerStart()).text());
    if (prefs.isSpinTimerStart()) Countdown::CheckAndStart(fromBGApp);
}

void SpinTimer::CheckForSpinTimer() {
    // Marked before the check, because a check that ends the countdown clears the mark again in
    // SetValues.
    if (!std::exchange(hasTimerObj_, true)) CheckAndStart(true);
}

void SpinTimer::CreateTimerObject() {
    log.debug("Spin Timer Time:{}", consts.SpinWheel_Wait_Time);
    makeTimer(consts.SpinWheel_Wait_Time);
}

// The timer stands still while the app is paused, so only the wall clock knows the time left.
std::string SpinTimer::timeLeft() const {
    // Rounded up, so that 0.2 seconds still read as one second and zero appears only when the
    // refill is due.
    return clockText(ceil<std::chrono::seconds>(timeToRefill(ctx)));
}

void SpinTimer::tick() {
    log.debug("Timer");
    Countdown::tick();
    // After a pause the inherited timer may still have time left although the wait is over, so
    // each tick asks the clock as well.
    if (timeToRefill(ctx) == Ticks{}) runOut(Found::Ticking);
}

void SpinTimer::runOut(Found moment) {
    if (moment != Found::Ticking) log.debug("StartTimer Spin  {}", moment == Found::Restoring ? 1 : 2);
    if (prefs.isSpinTimerStart()) CUtils::CheckInClock(ctx);
}

void SpinTimer::SetValues() {
    hasTimerObj_ = false;
    log.debug("Timer Complete AAAA");
    Countdown::SetValues();
    prefs.SpinTimerStartDateTime.set("");
    // The new total is stored before the events below, whose listeners may read it.
    prefs.TotalSpinFreeTurn.add(consts.Timer_Spin_Turn);
    prefs.onSpinValueChange(prefs.TotalSpinFreeTurn());
    if (auto* header = find<HeaderManager>()) header->AddSpin();
    prefs.onClockComplete();
}

void CUtils::CheckInClock(Context& ctx) {
    ctx.log.debug("Current :{} Logout {}", dateTimeText(ctx.clock.utc()), ctx.prefs.SpinTimerStartDateTime());
    const std::optional<Ticks> waited = timeWaited(ctx);
    if (!waited) return;
    ctx.log.debug("LogOut :{}", duration<double>{*waited}.count());
    if (timeToRefill(ctx) == Ticks{}) {
        // Cleared first, so that a timer which is made here does not grant the refill as well.
        ctx.prefs.isSpinTimerStart.set(false);
        ctx.log.debug("BBB Spintimer Start ...");
        ctx.engine.instance<SpinTimer>().SetValues();
    } else if (ctx.prefs.isSpinTimerStart()) {
        // Asking for the instance is enough: if it has to be made, its onCreate resumes the stored
        // countdown.
        ctx.engine.instance<SpinTimer>();
        ctx.log.debug(" AAA Spintimer Start ...");
    }
}

}  // namespace quorbly
