// The side menu: the player's profile, and the ways to every scene and feature, each with its badge.
#pragma once

#include "platform/engine/widgets/scroll_view.h"
#include "platform/engine/widgets/text.h"
#include "shell/menu/menu_button.h"

namespace quorbly {

class HamburgerMenu final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void Show();
    void Hide();
    /// Runs the entry's action once the menu has had time to slide away.
    void OnClickListener(MenuItemType item);
    void SetProfile(const Sprite& picture);

private:
    void onCreate() override;
    void onStart() override;

    void follow(MenuItemType item);
    void leaveBoard();
    void showBadges();
    void showSeasonalEntry();
    void showProgress();

    void SetupProfile();
    void OnMissionUpdateUI(int count);
    void OnPuzzlePerChange(int percent);
    void OnLevelUp(const std::string& key, int value);
    void OnScrollValueChange(float position);
    void callPromo(const Settings::PromotedApp& app, std::string_view name);

    Node& Menu_ = bind("Menu");
    Graphic& blackBG_ = bind<Graphic>("blackBG");
    ScrollView& entries_ = bind<ScrollView>("entries");
    Node& MissionImage_ = bind("MissionImage");
    Text& txtLevel_ = bind<Text>("txtLevel");
    float closedX_ = -Menu_.box().size.x;
};

}  // namespace quorbly
