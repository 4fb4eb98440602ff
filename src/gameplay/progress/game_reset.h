// Wipes the player's local data, and brings the running game in line with wiped or restored preferences.
#pragma once

#include "state/game_component.h"

namespace quorbly {

/// Reach it through `instance<Game>()`.
class Game final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Deletes every preference, the downloaded content and the caches. `CUtils::ResetGame` should follow.
    void Reset();
};

namespace CUtils {

/// Moves the player to the frontier, tells everything that shows progress, and reloads the scene.
void ResetGame(Context& ctx);

}  // namespace CUtils
}  // namespace quorbly
