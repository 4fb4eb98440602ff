// The events by which a lower folder reaches a higher one.
#pragma once

#include "platform/engine/core/event.h"

namespace quorbly {

struct GameEvents {
    /// The game configuration was copied into `Const`.
    Event<> configurationRead;
    /// A cloud restore replaced the player's progress.
    Event<> ReloadGame;
};

}  // namespace quorbly
