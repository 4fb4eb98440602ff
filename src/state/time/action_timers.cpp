/*
 * Current local time is turned into plain numbers, and the moments of named actions are kept in
 * the encrypted preferences as seconds. SetActionTime writes such a moment, and the other action
 * functions measure from it. All of them build the key with keyOf, so they meet on the same entry.
 */
#include "state/time/action_timers.h"

#include <cmath>

#include "state/context.h"
#include "state/time/time_text.h"

namespace quorbly::CUtils {
namespace {

template <class Period>
double now(const Context& ctx) {
    // The count is a double, so fractions of the period are kept.
    return std::chrono::duration<double, Period>{ctx.clock.local().time_since_epoch()}.count();
}

std::string keyOf(std::string_view action) {
    return std::string{action} + "_time";
}

}  // namespace

double GetCurrentTime(const Context& ctx) {
    return now<std::chrono::seconds::period>(ctx);
}

double GetCurrentTimeInDays(const Context& ctx) {
    return now<std::chrono::days::period>(ctx);
}

double GetCurrentTimeInMills(const Context& ctx) {
    return now<std::milli>(ctx);
}

Ticks GetCurrentTimeSpan(const Context& ctx) {
    return ctx.clock.local().time_since_epoch();
}

std::optional<Ticks> GetTimeSpan(const Context& ctx, std::string_view dateText, bool utc) {
    const std::optional<std::chrono::seconds> then = parseDateTime(dateText);
    if (!then) return std::nullopt;
    // The text names no zone, so the caller chooses the clock that matches the one it was written
    // with. A date in the future gives a negative span.
    return (utc ? Ticks{ctx.clock.utc().time_since_epoch()} : GetCurrentTimeSpan(ctx)) - *then;
}

void SetActionTime(Context& ctx, std::string_view action) {
    SetActionTime(ctx, action, GetCurrentTime(ctx));
}

void SetActionTime(Context& ctx, std::string_view action, double time) {
    ctx.prefs.encrypted().setDouble(keyOf(action), time);
}

double GetActionTime(const Context& ctx, std::string_view action) {
    return ctx.prefs.encrypted().getDouble(keyOf(action));
}

double GetActionDeltaTime(const Context& ctx, std::string_view action) {
    const double time = GetActionTime(ctx, action);
    // A time of 0 stands for an action that was never done; without this test the result would be
    // all the seconds since 1970.
    return time == 0 ? 0 : GetCurrentTime(ctx) - time;
}

bool IsActionAvailable(Context& ctx, std::string_view action, int seconds, bool availableFirstTime) {
    // NAN as the default tells a missing entry from a stored 0, which counts here as a real time.
    const double time = ctx.prefs.encrypted().getDouble(keyOf(action), NAN);
    // The difference is cut to whole seconds: after 59.9 seconds it is 59, too little for a wait
    // of 60.
    if (!std::isnan(time)) return std::trunc(GetCurrentTime(ctx) - time) >= seconds;
    // Storing the time now gives later calls something to measure from. With availableFirstTime
    // nothing is stored, so the caller has to call SetActionTime to begin the wait.
    if (!availableFirstTime) SetActionTime(ctx, action);
    return availableFirstTime;
}

}  // namespace quorbly::CUtils
