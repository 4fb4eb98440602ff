/*
 * The countdown is worked out from a stored time of day and then lowered once a second by a
 * routine on the owner. SaveTime has to come before StartTimer for a new countdown to run, because
 * StartTimer only reads the stored start through CheckTimer. When the routine runs out, StopTimer
 * erases that start.
 */
#include "state/time/kx_timer.h"

#include "platform/engine/engine.h"
#include "state/context.h"
#include "state/time/time_text.h"

namespace quorbly {

using namespace std::chrono_literals;

KxTimer::KxTimer(Component& owner, std::string_view name, int seconds)
    : owner_(owner),
      ctx_(owner.engine().get<Context>()),
      key_(PrefKeys::TIMER_PREFIX + std::string{name}),
      period_(seconds) {}

void KxTimer::SaveTime() {
    ctx_.prefs.plain().set(key_, timeOfDayText(ctx_.clock.timeOfDay()));
}

bool KxTimer::CheckTimer() {
    constexpr auto kRemainingWhenOver = 1min;
    const std::optional<std::chrono::microseconds> start = storedStart();
    const auto elapsed = ctx_.clock.timeOfDay() - start.value_or(period_);
    // With a period of 300 seconds, a start at 10:00:00 and 10:02:00 now, 180 seconds remain. Once
    // the period has passed, the result is false, but the routine still gets a minute to tick
    // before StopTimer clears the entry.
    remaining_ = elapsed <= period_ ? period_ - elapsed : kRemainingWhenOver;
    return start && elapsed >= 0s && elapsed <= period_;
}

void KxTimer::StartTimer() {
    running_ = CheckTimer();
    // The former routine is stopped first; two of them would lower remaining_ twice a second.
    ticking_.stop();
    ticking_ = owner_.start(tick());
}

void KxTimer::StopTimer() {
    ctx_.prefs.plain().erase(key_);
    running_ = false;
    ticking_.stop();
}

std::string KxTimer::GetTime() const {
    return clockText(running_ ? remaining_ : 0s);
}

std::optional<std::chrono::microseconds> KxTimer::storedStart() const {
    return parseTimeOfDay(ctx_.prefs.plain().get(key_).value_or(""));
}

Routine KxTimer::tick() {
    // Zero still counts as a pass, so 2 remaining seconds take three waits before the timer stops.
    while (remaining_ >= 0s) {
        co_await seconds(1);
        remaining_ -= 1s;
    }
    StopTimer();
}

}  // namespace quorbly
