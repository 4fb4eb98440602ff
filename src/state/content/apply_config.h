// Copies the game configuration into the running game.
#pragma once

#include "state/content/game_config.h"

namespace quorbly {

struct Context;

void applyConfig(Context& ctx, const GameConfig& config);

}  // namespace quorbly
