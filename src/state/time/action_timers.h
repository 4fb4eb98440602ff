// The local time as numbers since 1970, and named timers that remember across restarts when something was last done.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace quorbly {

struct Context;

/// Units of 100 nanoseconds.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

namespace CUtils {

/// In seconds.
double GetCurrentTime(const Context& ctx);
double GetCurrentTimeInDays(const Context& ctx);
double GetCurrentTimeInMills(const Context& ctx);
Ticks GetCurrentTimeSpan(const Context& ctx);
/// How long ago a stored date text was; nothing when the text does not parse.
std::optional<Ticks> GetTimeSpan(const Context& ctx, std::string_view dateText, bool utc);

void SetActionTime(Context& ctx, std::string_view action);
void SetActionTime(Context& ctx, std::string_view action, double time);
/// Both are 0 for an action that was never done.
double GetActionTime(const Context& ctx, std::string_view action);
double GetActionDeltaTime(const Context& ctx, std::string_view action);
/// Whether the action was last done at least `seconds` ago. One that was never done is available only with
/// `availableFirstTime`; without it, its wait starts now.
bool IsActionAvailable(Context& ctx, std::string_view action, int seconds, bool availableFirstTime);

}  // namespace CUtils
}  // namespace quorbly
