// When the seasonal challenge runs, and how it counts.
#pragma once

#include "platform/engine/core/clock.h"

namespace quorbly {

struct Context;

// The values of `Const::SeasonMissionIndex`.
inline constexpr int kNoChallenge = 0;
inline constexpr int kWeekendChallenge = 1;
inline constexpr int kMonthEndChallenge = 2;

/// On Friday.
inline constexpr std::chrono::hours kWeekendStart{18};

/// The month-end challenge takes the month's last `monthEndDays` days, also when they fall on a weekend.
int challengeAt(LocalTime now, int monthEndDays);

/// Counts a win of the frontier puzzle towards the accepted challenge, if there is one.
void countSeasonalWin(Context& ctx);

namespace CUtils {

/// The challenge that runs now. When none does, the accepted one ends.
int getSeasonMissionIndex(Context& ctx);
/// Brings `Const::SeasonMissionIndex` and `Const::Season_Mission_Data` up to date.
void GetSeasonalChallenge(Context& ctx);
/// Offers the running challenge, once in a run and only after a few puzzles.
void ShowSeasonalDialog(Context& ctx);

}  // namespace CUtils
}  // namespace quorbly
