// The game in its window.
#pragma once

#include "host/running_game.h"

namespace quorbly {

/// Returns when the player quits. `verbose` keeps the debug log on.
void playOnDesktop(const GameOptions& options, bool verbose);

}  // namespace quorbly
