/*
 * Turns a dialog kind into its text name and back through one table, indexed by the enumerator's
 * value: Shop is 1 and finds "Shop" at index 1.
 */
#include "state/dialog_type.h"

#include "state/text/enum_names.h"

namespace quorbly {
namespace {

constexpr auto kNames = std::to_array<std::string_view>({
    "Settings",
    "Shop",
    "ExtraWord",
    "Seasonal",
    "RewardedVideo",
    "DailyBonus",
    "Medals",
    "RateUs",
    "Help",
    "Howtoplay",
    "SpecialChar",
    "CoinInstuction",
    "Mission",
    "LevelUp",
    "Share",
    "Quit",
    "WheelOfFortune",
    "DevMode",
    "FreeCoins",
    "Zovediriz",
    "Offer",
    "Gift",
    "DailyPuzzle",
    "Coin2X",
    "_2XCoinCommon",
    "MoreCoin",
    "NoAds",
    "WordMeaning",
    "EasyTough",
    "GDPR",
    "Theme",
    "InfoThemesAvailable",
    "TryOutTheme",
    "Login",
    "Logout",
    "retrieveData",
    "GooglePlayGames",
    "MutiplayerMatchMaking",
    "MultiplayerWinDialog",
    "MultiplayerQuitDialog",
    "Note",
    "SurpriseReward",
});
// Catches a missing or extra name, but not two names in the wrong order. The count comes from
// SurpriseReward, so an enumerator added after it goes unnoticed here.
static_assert(kNames.size() == kDialogTypeCount);

}  // namespace

// A value outside the table makes `at` throw std::out_of_range.
std::string_view dialogTypeName(DialogType type) {
    return kNames.at(static_cast<std::size_t>(type));
}

std::optional<DialogType> dialogTypeFromName(std::string_view name) {
    return enumFromName<DialogType>(kNames, name);
}

}  // namespace quorbly
