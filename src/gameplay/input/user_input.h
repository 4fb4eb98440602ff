// Routes each frame's input: the back key for the whole game, taps on a guide, and the drag over the wheel.
#pragma once

#include "state/game_component.h"

namespace quorbly {

/// Reach it through `instance<UserInput>()`.
class UserInput final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// The wheel takes input only while this is set.
    bool isGameInitialized = false;

private:
    void onUpdate() override;
    void goBack();
};

}  // namespace quorbly
