// Leaving the 1-vs-1 mode, which `Const::MULTIPLAYER_CLICK` stands for.
#pragma once

#include "state/game_component.h"

namespace quorbly {

/// Reach it through `instance<MatchMode>()`.
class MatchMode final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Clears the flag: at once, or in the gameplay scene as that scene ends. Without the flag, the race's board would
    /// be saved and completed as the player's own puzzle.
    void leave();
    /// Sets the flag, so that Home offers another race.
    void stay();

private:
    void onCreate() override;

    bool leaving_ = false;
};

}  // namespace quorbly
