// The profile dialog: the player's totals, and the choice of an avatar.
#pragma once

#include <vector>

#include "framework/dialogs/dialog.h"
#include "platform/engine/widgets/toggle.h"

namespace quorbly {

class ProfileManager final : public Dialog {
public:
    static constexpr const char* kTemplate = "Account/Profile";

    using Dialog::Dialog;

private:
    void onCreate() override;
    void OnToggleChange(Toggle& chosen);
    void showChoice();

    std::vector<Toggle*> avatars_ = bind("avatars").all<Toggle>();
    Image& HeaderProfileImage_ = bind<Image>("HeaderProfileImage");
    Color chosenColor_ = attribute<Color>("chosenColor");
};

/// Makes its image the avatar that the player has chosen, and hides it until there is one.
class ChosenAvatar final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void refresh();

private:
    void onCreate() override { refresh(); }
};

}  // namespace quorbly
