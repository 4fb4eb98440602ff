// What a finished race leaves behind: the player's statistics and, for a win, a prize that is paid exactly once.
#pragma once

namespace quorbly {

struct Context;

/// The prize of a win is stored as owed together with the statistics, so no way of stopping the game loses it.
void recordMatch(Context& ctx, bool won, bool againstBot);
void payOwedPrize(Context& ctx);

}  // namespace quorbly
