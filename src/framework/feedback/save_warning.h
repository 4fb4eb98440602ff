// A banner that stays on screen for as long as the player's progress cannot be saved.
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
    void show(const std::string& reason);
    void hide();

    Node& banner_ = bind("saveWarning");
    Text& message_ = bind<Text>("saveWarningText");
    std::string reason_;
};

}  // namespace quorbly
