// What the home screen does with decisions made elsewhere: the festive effect, and the pop-ups after each arrival.
#pragma once

#include "state/game_component.h"

namespace quorbly {

class RemoteActions final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void CallLoadAction();
    /// Shows whichever pop-ups are due, one at a time.
    void Load_1stDialogs() { start(firstDialogs()); }
    /// With `isAppUpdated` it thanks and pays; without, it leads to the store.
    void ShowUpdateBox(bool isAppUpdated, std::string_view message);
    /// The daily bonus and then the seasonal challenge, each by its own rule.
    Routine LoadActions();

private:
    Routine firstDialogs();
    void showUpdateBoxIfDue();
    void showOfferIfDue();

    Node& rainParticle_ = bind("rainParticle");
    Node& christmasParticle_ = bind("christmasParticle");
};

}  // namespace quorbly
