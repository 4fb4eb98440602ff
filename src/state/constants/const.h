// The tuning values and the state that crosses scenes. None of it is stored: each run starts from these values, and
// the game configuration and the remote settings then replace some of them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/lifetime.h"
#include "state/content/records.h"
#include "state/dialog_type.h"

namespace quorbly {

class LineWord;
struct Settings;

/// The revealed cell indexes of each answer line, by line number.
using RevealedCells = std::map<int, std::vector<int>>;

struct ThemeUnlock {
    int category = 0;  ///< The theme is free from this category on.
    std::string name;

    bool operator==(const ThemeUnlock&) const = default;
};

struct Const {
    explicit Const(const Settings& settings);

    /// The puzzle reward and the hint price that hold until the game configuration is read.
    void setLoaderEconomy(bool newUser);

    // Economy, in coins unless the name says otherwise.
    int HINT_COST = 50;
    int SPECIAL_HINT_COST = 80;
    int WORD_COIN = 2;  ///< For a finished puzzle.
    int Extra_Word_Coin = 1;
    int Install_App1 = 50;
    int Install_App2 = 50;
    int RewardVideo_Coins = 100;
    int RewardVideo_Spin_Turn = 1;
    int Timer_Spin_Turn = 1;
    int InitialSpin = 5;
    int Level_Completion_Coins = 25;
    int DEFAULT_CURRENCY = 200;
    int Dailyoffer_MinCoin = 400;  ///< A timed offer may open below this balance.
    int ThemeCoin = 300;
    int Special_IAP_Offer = 15;     ///< A catalogue index.
    int IAPPenelSession = 3;        ///< Shop visits before the beginner shop opens instead.
    int Show_Share_Attempt = 0;     ///< Wrong attempts before the share button shows.
    int UnclaimedBonusCounter = 5;  ///< Plain claims before the higher multiplier.
    bool ClaimMultiplier = true;
    int SurpriseRewardGameCounter = 10;  ///< Puzzles between two surprise rewards.
    static constexpr int Install_App3 = 100;
    static constexpr int Category_Completion_Coins = 10;
    static constexpr int NoadsCoin = 200;
    static constexpr int FbCoins = 100;
    static constexpr int Iap_Spin_Index = 6;
    static constexpr int Special_Noads_IAP = 5;
    static constexpr int DEFAULT_CURRENCY_MULTIPLAYER = 200;  ///< The entry fee of a match.
    static constexpr int WON_CURRENCY_MULTIPLAYER = 400;

    // Durations, in seconds.
    int Dailyoffer_Wait_Time = 7200;         ///< Of an offer that a low balance opens.
    int Dailyoffer_Login_Wait_Time = 86400;  ///< Of an offer that a daily gift opens.
    int Dailyoffer_Time_Gep = 18000;         ///< Between two low-balance offers.
    int DailyPuzzle_Time = 86400;            ///< Of a day.
    int DailyReward_Time = 86400;
    int SpinWheel_Wait_Time = 7200;
    static constexpr int MULTIPLAYER_TOTAL_GAME_TIME = 60;

    // The `GameSession` at which each pop-up may first appear.
    static constexpr int DailyReward_AppearOn = 3;
    static constexpr int SeasonalDialog_AppearOn = 5;
    static constexpr int DailyPuzzle_AppearOn = 15;
    static constexpr int OfferTimer_AppearOn = 3;

    // The first target of each mission.
    int DLogin = 7;
    int DLevels = 3;
    int DWords = 50;
    int DHidden_Words = 25;
    int DHints = 10;
    int DReward_Video = 3;
    int DDaily_Challenge = 3;
    int DPurchase_Item = 2;
    int DSpin_Wheel = 10;

    // Missions and the seasonal challenge.
    std::vector<Season_Missions> season_Missions;
    std::optional<Season_Missions> Season_Mission_Data;  ///< Today's.
    int SeasonMissionIndex = 0;
    int UnClaimedCoin = 0;
    int missionActiveCount = 0;

    // Gifts and offers, each as "day or index|kind|amount".
    std::vector<std::string> Daily_Login_Offer;
    std::vector<std::string> Daily_Puzzle_Gifts;
    std::vector<std::string> IAP_Offers;
    std::string currentDailyBonusOffer;  ///< Empty while none waits.
    /// The waiting offer, when its gift is stored as owed already. Anything else that comes to wait owes nothing.
    std::string owedDailyBonusOffer;
    /// The coins of a level or category that the win has stored as owed, for its dialog to take over.
    int owedLevelReward = 0;
    std::vector<int> Daily_Login_Coins;

    // Reminders: their delays in minutes, and their texts.
    std::vector<double> DailyReward_LocalNotification_Time;
    std::vector<double> Other_LocalNotification_TIme;
    std::vector<std::string> Notification_Msg;
    std::vector<std::string> Word_of_the_Day_Msg;
    std::vector<std::string> Seasonal_Challenge;
    std::vector<std::string> Daily_Msg;
    std::vector<std::string> Spin_Msg;
    std::vector<std::string> QuitMission_Msg;
    static constexpr const char* Daily_Challenge_Msg = "Hurry Up! New Challenge Active.";

    // The names of remote settings and of push-message keys.
    static constexpr const char* Special_Gifts = "special_gifts";
    static constexpr const char* Christmas_Effect = "christmas_effect";
    static constexpr const char* AdFlag = "ads_flag";
    static constexpr const char* AdInitShowRateTag = "interstitial_show_rate_1";
    static constexpr const char* AdIntervalFlag = "ads_interval";
    static constexpr const char* PromoteTag = "app_promote";
    static constexpr const char* SeasonMissionTag = "season_mission_on";
    static constexpr const char* BeginnerShop = "beginner_shop_on";
    static constexpr const char* WordnikTag = "enable_wordnik";
    static constexpr const char* AppInviteTag = "enable_appinvite";
    static constexpr const char* DBTag = "enable_db";
    static constexpr const char* LBTag = "enable_lb";
    static constexpr const char* LBUITag = "enable_lb_ui";
    static constexpr const char* FBTag = "enable_fb";
    static constexpr const char* AppsFlyerTag = "enable_apps_flyer";
    static constexpr const char* AdexTag = "enable_adex";
    static constexpr const char* AdexInterIDTag = "adex_int_id";
    static constexpr const char* PromoAdTag = "enable_promo_ad";
    static constexpr const char* WordLineTag = "enable_line";
    static constexpr const char* MintegralTag = "enable_mintegral";
    static constexpr const char* SpecialHintTag = "enable_hint";
    static constexpr const char* MultiplayerTag = "enable_multiplayer";
    static constexpr const char* MultiConstTag = "multiplayer_const";
    static constexpr const char* MultiBotwaitTimeTag = "bot_wait_time";
    static constexpr const char* BASE_LB_LINK_TAG = "baselblink";
    static constexpr const char* TryOutThemeTag = "try_out_theme";

    // Labels.
    static constexpr const char* FB2xLoginHeader = "Facebook Login Reward";
    static constexpr const char* CategoryUpLabel = "categoryup";
    static constexpr const char* LevelUpLable = "levelup";

    // Themes.
    std::vector<ThemeUnlock> Themes;
    std::string ThemeCode = "1000000";
    static constexpr const char* ThemesIAP = "quorbly.all.themes";
    static constexpr const char* OldThemesPriceIAPID = "quorbly.all.themes.old";
    static constexpr const char* MultiPlayerTheme = "_SNOW";

    // Online features.
    std::string BASE_LB_LINK_PRODUCTION;  ///< Of the cloud functions; empty for those of the game's server.
    bool OfflineLB = true;
    bool IS_Cloud_Processing_Open = false;
    bool isSideMenuOpen = false;
    bool MULTIPLAYER_CLICK = false;  ///< The 1-vs-1 flow is under way.
    bool IS_COMING_FROM_MULTIPLAYER = false;
    int MultiplayerPuzzleId = 0;
    static constexpr const char* GET_LB_VALUE = "GetLeaderBoardValue";
    static constexpr const char* GET_MY_RANK = "GetMyRank";
    static constexpr const char* GET_FRIENDS_LB_SCORE = "GetFriendsLBScore";
    static constexpr const char* GET_LB_REWARDS = "GetLBRewards";
    static constexpr const char* GET_LB_DISTRIBUTION = "GetRewardDistributionList";
    static constexpr const char* ProfilePicture = "profile_picture.png";  ///< In the persistent folder.
    static constexpr int ProfilePictureDimensions = 200;                  ///< Both width and height.
    static constexpr const char* Cloud_Sync_No = "No Updates to Sync";

    // The run.
    bool IS_DEV_MODE = false;
    bool hasDeveloperSwitch = false;  ///< The game was started with --dev.
    bool AppInFocus = false;          ///< The start-up actions have run once, so a push message is shown as it arrives.
    bool IsThisUpdateVersion = false;
    int GameSession = 0;         ///< Puzzles loaded in this run.
    int CurrentGameCounter = 0;  ///< Puzzles won since the last surprise reward.
    int puzzle_sprinter = 0;
    int currentUnclaimedCount = 0;  ///< Plain claims of the win panel since the last one through a video.

    // The puzzle in play.
    bool Is_GameLoaded = false;
    bool Is_WinDialogOpen = false;
    bool IsAlphabetsFlying = false;
    RevealedCells solvedWordsList;
    std::vector<std::string> Compliment_Type;
    int oldPoint = 0;  ///< The found-word total before its last change.

    // The daily puzzle.
    bool IS_Daily_PuzzlePress = false;  ///< It is being played.
    bool IS_Daily_Puzzle_Finished = false;
    float Solved_Puzzle_Ratio = 0;
    std::optional<TodaysWord> Word_Of_The_Day;
    std::string Word_Of_Todays_Puzzle;
    RevealedCells Solved_Daily_Puzzle_Words;
    Ref<LineWord> CollectiveLine;

    // The coin counter.
    int Current_Balance = 0;  ///< As last shown.
    bool doScrumble = false;  ///< It is counting up.

    // What one reward dialog hands to the next.
    int JumpScene = 0;  ///< 0 for none.
    DialogType JumpDialogType = DialogType::Settings;
    NoteType noteType = NoteType::NoInternet;  ///< Set before a note is requested.
    bool JumpDialogPregenrated = false;
    int _2xCoin = 0;
    std::string _2xCoinFor;
    std::string _2xheader;
    bool _2xDialogWantToClose = false;

    // Ads and sharing.
    bool IS_REWARD_AD_SHOW = false;
    bool IS_REWARD_AD_SHOW_FromSpin = false;
    bool IS_Button_Press = false;
    bool IS_Zovediriz_Press = false;
    int AdsCounter = 0;
    int InterstitialSession = 0;
    double AdsStartTime = 0;
    bool isAdIsPrepared = false;
    bool isAdShowing = false;

    // Store ids and the privacy notice.
    std::string Android_Package_ID;
    std::string Tessaly_Bundle_ID;
    std::string Numbrook_Bundle_ID;  ///< With its referrer.
    std::string PrivacyText;
};

}  // namespace quorbly
