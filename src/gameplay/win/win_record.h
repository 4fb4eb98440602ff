// The two steps in which a win changes the player's stored progress.
#pragma once

#include "gameplay/win/advance.h"

namespace quorbly {

struct Context;

/// Judges the win of the active puzzle, and moves the active position on. The frontier stays.
Win advanceActivePosition(Context& ctx);
/// Moves the frontier, if it was won, to the active position, and announces the win.
void recordWin(Context& ctx, const Win& win);

/// Whether the frontier has passed the last category.
bool isPastLastCategory(Context& ctx);

}  // namespace quorbly
