// What the server or the start-up decides for this run, and the texts that go with it.
#pragma once

#include <string>

namespace quorbly {

struct RemoteVar {
    static constexpr const char* DiwaliTitle = "Happy Diwali";
    static constexpr const char* ValentineTitle = "Happy Valentine";
    static constexpr const char* HalloweenTitle = "Happy Halloween";
    static constexpr const char* Before_UpdateVersionMessage = "Hurry Up!\nNewer App Version is Available.";
    static constexpr const char* After_UpdateVersionMessage = "Thank you for Updating the App.";
    static constexpr const char* Before_UpdateGiftTitle = "Update";
    static constexpr const char* PuzzleGiftTitle = "Puzzle Gift";
    static constexpr const char* PuzzleGiftMsg = "Congrats! , You have Earned !";
    static constexpr const char* LoginGiftTitle = "Daily Login Gift";
    static constexpr const char* LoginGiftMsg = "Collect Your Login Gift !";
    static constexpr const char* ChallengeGiftTitle = "Challenge Complete";
    static constexpr const char* DefaultGiftMsg = "Collect Your Gift!";
    static constexpr const char* InternetMSG = "No Internet Connection";
    static constexpr const char* EmptyHintItem = "Solve Daily Puzzle to Collect Item ";
    static constexpr const char* BombHintUseAtDailyPuzzle = "Available in regular puzzle!";
    static constexpr const char* AlreadyRevealed = "Already Revealed All Words!";
    static constexpr int Version_Update_Coin = 100;

    bool hasGift = false;
    std::string MessageWithCoins;  ///< The waiting gift, as "label|message|value".
    bool tryoutTheme = false;
    std::string ThemeMessage;  ///< The waiting theme try-out.

    bool want_UpdateDialog_Open = false;
    bool is_App_Updated = false;  ///< The update box thanks the player instead of asking for the update.
    std::string LastinstalledVersion = "0";

    bool show_Offer = false;  ///< The start-up offer was shown in this run.
    bool isStartUpDialogShown = false;
    bool activeRemoteActions = false;  ///< The home screen's first dialogs have all had their turn.
    bool leaderboard_BinaryRankCalculation = false;
};

}  // namespace quorbly
