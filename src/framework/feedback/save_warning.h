// A banner that stays on screen for as long as the player's progress cannot be saved, where it hides no title or
// button.
#pragma once

#include <string>

#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

class SaveWarning final : public GameComponent {
public:
    using GameComponent::GameComponent;

private:
    void onCreate() override;
    void onUpdate() override;
    void show(const std::string& reason);
    void hide();
    enum class Under { Nothing, ListButton, Button };

    /// Chooses the banner for what is on screen now.
    void place();
    /// The worst that the banner would cover there of what the player could tap: a button in a list can be scrolled
    /// from under it.
    Under whatIsUnder(Node& banner);

    Node& banner_ = bind("saveWarning");
    Node& bannerAtBottom_ = bind("saveWarningAtBottom");
    Node& bannerOverDialog_ = bind("saveWarningOverDialog");
    Node& bannerUnderWheel_ = bind("saveWarningUnderWheel");
    Text& message_ = bind<Text>("saveWarningText");
    Text& messageAtBottom_ = bind<Text>("saveWarningAtBottomText");
    Text& messageOverDialog_ = bind<Text>("saveWarningOverDialogText");
    Text& messageUnderWheel_ = bind<Text>("saveWarningUnderWheelText");
    std::string reason_;
    bool shown_ = false;
};

}  // namespace quorbly
