// What a finished race leaves behind: the player's statistics and, for a win, a prize that is paid exactly once.
#pragma once

#include <string>

namespace quorbly {

struct Context;

/// The prize of a win is stored as owed together with the statistics, so no way of stopping the game loses it.
void recordMatch(Context& ctx, bool won, bool againstBot);
void payOwedPrize(Context& ctx);

/// From the fee on, the race in that room has a result to hear from the server, even after a restart.
void awaitRaceResult(Context& ctx, const std::string& room);
[[nodiscard]] std::string awaitedRace(Context& ctx);
void forgetAwaitedRace(Context& ctx);
/// Records and pays the result of the awaited race, whose session has gone; any other result was recorded already.
void recordOwedRace(Context& ctx, const std::string& room, bool won);

}  // namespace quorbly
