// The kinds of dialog, by which any folder can ask for one.
#pragma once

#include <optional>
#include <string_view>

namespace quorbly {

enum class DialogType {
    Settings,
    Shop,
    ExtraWord,
    Seasonal,
    RewardedVideo,
    DailyBonus,
    Medals,
    RateUs,
    Help,
    Howtoplay,
    SpecialChar,
    CoinInstuction,
    Mission,
    LevelUp,
    Share,
    Quit,
    WheelOfFortune,
    DevMode,
    FreeCoins,
    Zovediriz,
    Offer,
    Gift,
    DailyPuzzle,
    Coin2X,
    _2XCoinCommon,
    MoreCoin,
    NoAds,
    WordMeaning,
    EasyTough,
    GDPR,
    Theme,
    InfoThemesAvailable,
    TryOutTheme,
    Login,
    Logout,
    retrieveData,
    GooglePlayGames,
    MutiplayerMatchMaking,
    MultiplayerWinDialog,
    MultiplayerQuitDialog,
    Note,
    SurpriseReward,
};

/// What a dialog of kind `Note` says.
enum class NoteType { NoInternet, Category, Coins, UntrustedServer, RaceAway };

inline constexpr int kDialogTypeCount = static_cast<int>(DialogType::SurpriseReward) + 1;

std::string_view dialogTypeName(DialogType type);
std::optional<DialogType> dialogTypeFromName(std::string_view name);

}  // namespace quorbly
