/*
 * Turns an entry's configured name into a MenuItemType and, on a click, closes the menu and hands
 * it the entry.
 */
#include "shell/menu/menu_button.h"

#include "shell/menu/hamburger_menu.h"
#include "state/text/enum_names.h"

namespace quorbly {

std::optional<MenuItemType> menuItemFromName(std::string_view name) {
    // The names stand in the order of MenuItemType; a new entry needs the same place in both.
    constexpr auto kNames = std::to_array<std::string_view>(
        {"None", "Home", "Category", "DailyPuzzle", "Mission", "SpecialOffer", "FreeCoins", "DailyReward", "BuyCoins",
         "RateUS", "Settings", "SeasonalChallange", "Themes", "FacebookLogin", "FacebookLogout", "Achievements",
         "Leaderboard", "CustomLeaderboard"});
    return enumFromName<MenuItemType>(kNames, name);
}

void MenuButton::OnButtonClick() {
    MyButton::OnButtonClick();
    auto* menu = find<HamburgerMenu>();
    if (!menu || menuItemType_ == MenuItemType::None) return;
    // Hide only starts the slide; OnClickListener's delay covers it.
    menu->Hide();
    menu->OnClickListener(menuItemType_);
}

}  // namespace quorbly
