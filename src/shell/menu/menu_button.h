// An entry of the side menu.
#pragma once

#include "framework/widgets/my_button.h"

namespace quorbly {

// menuItemFromName lists the same names in the same order, so inserting or moving a value here
// means doing so there too.
enum class MenuItemType {
    None,
    Home,
    Category,
    DailyPuzzle,
    Mission,
    SpecialOffer,
    FreeCoins,
    DailyReward,
    BuyCoins,
    RateUS,
    Settings,
    SeasonalChallange,
    Themes,
    FacebookLogin,
    FacebookLogout,
    Achievements,
    Leaderboard,
    CustomLeaderboard,
};

std::optional<MenuItemType> menuItemFromName(std::string_view name);

class MenuButton final : public MyButton {
public:
    using MyButton::MyButton;

    void OnButtonClick() override;

private:
    // Without the attribute the entry stays None, and a click then does no more than the base
    // button's.
    MenuItemType menuItemType_ = attribute("menuItemType", MenuItemType::None, menuItemFromName);
};

}  // namespace quorbly
