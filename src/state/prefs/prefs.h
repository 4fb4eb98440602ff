// Everything that the game remembers about the player, one line a key.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/event.h"
#include "platform/engine/core/log.h"
#include "platform/services/settings/settings.h"
#include "platform/services/storage/encrypted_preference_store.h"
#include "state/constants/const.h"
#include "state/position.h"
#include "state/prefs/key.h"

namespace quorbly {

namespace PrefKeys {
// No key of Prefs has this name. rawValue and setRawValue look for it in the encrypted store,
// since it matches neither a plain prefix nor a listed plain key.
inline constexpr const char* CURRENCY = "coins";
// Despite its wording, this names the entry of Active_Word, the puzzle within a level. The level
// itself is stored under "current_sub_world".
inline constexpr const char* CURRENT_LEVEL = "current_level";
/// With a countdown's name after it, the plain key of that countdown's start.
inline constexpr const char* TIMER_PREFIX = "currentTimeStamp_";
}  // namespace PrefKeys

/// It holds no value itself: every read and write goes to the store. A write stores, then marks the value for the
/// cloud, then raises the key's events.
class Prefs : KeyTraits {
    // These come first because the keys use them as they are constructed.
    template <class>
    friend class Key;
    // The constructor of TextArrayKey adds its name to the private plainKeys_.
    friend class TextArrayKey;
    EncryptedPreferenceStore& encrypted_;
    // Holds the entries that isPlain accepts. setRawValue turns numbers into text before they go
    // in.
    KeyValueStore& plain_;
    // It is not const because keepOldWordTotal writes oldPoint into it. Several keys also keep the
    // address of one of its members as their default.
    Const& consts_;
    const Settings& settings_;
    const Log& log_;
    // These are views, not copies, so the characters of each name must outlive this object. The
    // names added by the keys below are string literals.
    std::vector<std::string_view> plainKeys_;

public:
    // The arguments are kept by reference and must outlive this object. The keys in turn hold a
    // reference to this object, and since Key cannot be copied, neither can Prefs.
    Prefs(EncryptedPreferenceStore& encrypted, KeyValueStore& plain, Const& consts, const Settings& settings,
          const Log& log);
    ~Prefs();

    /// For the keys that their owners keep outside this list.
    [[nodiscard]] EncryptedPreferenceStore& encrypted() const { return encrypted_; }
    // A write made directly through this store passes by the marking and the events of the keys.
    [[nodiscard]] KeyValueStore& plain() const { return plain_; }
    /// Any key by its name, in whichever store keeps it, with no default and no side effect.
    [[nodiscard]] std::optional<PrefValue> rawValue(std::string_view key) const;
    // Skips everything a key adds to a write: adjustment, StoredIf, cloud marking and events. A
    // raw write of "iap_record" replaces the whole text where IAPRecord.set would append, and a
    // raw write of "_12dayBunch" takes days where the key takes bunches.
    void setRawValue(std::string_view key, const PrefValue& value);

    /// The puzzle being played, and the frontier: the furthest one that is unlocked.
    [[nodiscard]] Position active() const;
    [[nodiscard]] Position unlocked() const;
    // None of the three active keys has traits, so this only stores and marks nothing for the
    // cloud.
    void setActive(Position position);
    // Marks all three numbers for the cloud. It does not compare with the current frontier, so a
    // position further back is stored just the same.
    void setUnlocked(Position position);
    /// Whether the player is on the frontier rather than replaying.
    [[nodiscard]] bool IsLastLevel() const;
    /// Whether the key records where the player stands, or what is found of a puzzle.
    [[nodiscard]] bool holdsPlace(std::string_view key) const;

    // Kept for each puzzle: the order of its wheel, its extra words (regular and daily) and the hints used on it.
    [[nodiscard]] std::vector<int> GetPanWordIndexes(Position at) const;
    void SetPanWordIndexes(Position at, const std::vector<int>& indexes);
    [[nodiscard]] std::vector<std::string> GetExtraWords(Position at) const;
    // The list given replaces the stored one, so a caller that adds a word has to pass the earlier
    // words too.
    void SetExtraWords(Position at, const std::vector<std::string>& words);
    [[nodiscard]] std::vector<std::string> GetPuzzleExtraWords(Position at) const;
    void SetPuzzleExtraWords(Position at, const std::vector<std::string>& words);
    // Unlike the lists above, this count lives in the plain store, as text.
    [[nodiscard]] int GetNumHint(Position at) const;
    void AddToNumHint(Position at);

    /// A key of the cloud record has this value now.
    Event<std::string_view, const PrefValue&> markedForCloud;
    /// Answers the reads of `Player_ID`. The cloud layer sets it.
    std::function<std::string()> cloudUserId;

    // Raised by an int key with a Mission trait, after its follow-up step and before its
    // achievement. A write of 0 does not raise it.
    Event<const std::string&, int> onMissionReached;  ///< The mission's name and its stored total.
    // Raised after a write of TotalSpinFreeTurn, even when the number is unchanged, because set
    // does not compare old and new.
    Event<int> onSpinValueChange;
    // Neither Prefs nor Key raises this event or the four below it; that is left to the code that
    // uses them.
    Event<> onClockComplete;  ///< The spin refill's.
    Event<> onPuzzleClockComplete;
    Event<> onOfferClockComplete;
    Event<> onStoreParse;
    Event<> onAllThemePurchased;
    // It carries no value. IsNotificationOn is already stored when this is raised, so a listener
    // can read it there.
    Event<> OnNotificationState;
    Event<bool> OnEnableFB;
    Event<bool> OnEnableDB;
    // The last step of a write. It carries the value after adjustment, and does so even when
    // StoredIf kept that value out of the store.
    Event<std::string_view, const PrefValue&> RefreshAchievementsValue;
    Event<int> onExtraWordUpdate;

    // The position and the counters of progress.
    Key<int> Active_Category{*this, "current_world", 0};
    // The quoted texts here and below are the names of stored entries. Changing one, even to mend
    // its spelling, makes an existing player's value read as the default.
    Key<int> Active_Level{*this, "current_sub_world", 0};
    Key<int> Active_Word{*this, PrefKeys::CURRENT_LEVEL, 0};
    // The empty Achievement{} announces the write under the key's own name, "unlocked_world". The
    // level and the puzzle below are marked for the cloud but announce nothing.
    Key<int> Unlocked_Category{*this, "unlocked_world", 0, Cloud, Achievement{}};
    Key<int> Unlocked_Level{*this, "unlocked_sub_world", 0, Cloud};
    Key<int> Unlocked_Word{*this, "unlocked_level", 0, Cloud};
    Key<std::string> currentWorldName{*this, "current_world_Name", "Trainee"};
    Key<std::string> currentSubWorldName{*this, "current_subworld_name", "Level"};
    Key<std::string> GameState{*this, "gamestate", ""};
    Key<bool> HaveYouCompleteCategory{*this, "is_Category_Complete", false};  ///< Its celebration is still due.
    Key<bool> AreYouZovediriz{*this, "AreYouZovediriz", false};               ///< Every category is complete.
    // A write of 0 is stored and marked but not reported to the "Levels" mission, so a reset stays
    // silent there.
    Key<int> TotalUnlockedLevelAdded{*this, "total_UnlockedLevel_added", 0, Cloud, Mission{"Levels"}};
    Key<int> GameCounter{*this, "game_counter", 0, Cloud};  ///< The frontier's ordinal over the whole game, from 1.
    Key<int> WordNumber{*this, "word_number", 0, Cloud, Achievement{}};
    Key<int> SessionCount{*this, "session_count", 0, Cloud};
    // Reading true marks it for the cloud again, while reading false does not. A write is marked
    // in both cases, so set(false) still reaches the listeners of markedForCloud.
    Key<bool> isNewUser{*this, "isnewuser", false, CloudOnReadIfSet};
    Key<bool> isEasyDialogShown{*this, "is_easydialog_shown", false};
    Key<int> CurrentDataSavedWord{*this, "currentDataSavedWord", 0};
    Key<int> CurrentDataSavedWorld{*this, "currentDataSavedWorld", 0};
    Key<int> CurrentDataSavedLevel{*this, "currentDataSavedLevel", 0};

    // The board of the puzzle in play.
    Key<std::string> UnSolvedWord{*this, "UnSolvedWord", ""};
    Key<std::string> SolvedWords{*this, "SolvedWords", ""};
    Key<int> ShuffleCount{*this, "shufflecount", 0, Cloud, Achievement{}};
    // This is marked for the cloud, while SolvedWords above stays on the device. holdsPlace
    // accepts both.
    Key<std::string> Solved_DailyPuzzle_Words{*this, "Solved_DailyPuzzle_Words", "", Cloud};
    Key<bool> IS_Wordnik_IndicationON{*this, "wordnik_indiaction_on", false};
    // Each write raises onExtraWordUpdate with the progress read back from the store.
    Key<int> extraProgress{*this, "extra_progress", 0, Then{&Prefs::announceExtraProgress}};
    Key<int> extraTarget{*this, "extra_target", 10};
    Key<int> totalCollectiveItem{*this, "total_collective_Item", 0, Cloud};
    Key<std::string> collectiveObject{*this, "_collective_items", ""};
    Key<int> Coll_Obj_Count{*this, "coll_obj_count", 0, Cloud};

    // Economy counters and countdowns.
    Key<int> totalSpecialHintAdded{*this, "total_Special_Hint_added", 0, Cloud, Achievement{}};
    // One write can report twice: first the stored total to the "Hints" mission, then the written
    // value as the achievement "total_Hint_added".
    Key<int> totalHintAdded{*this, "total_Hint_added", 0, Cloud, Mission{"Hints"}, Achievement{}};
    // The default is the address of a variable, looked up at each read. Until the first write, a
    // change of InitialSpin from 1 to 3 changes this from 1 to 3 as well; after a write, the
    // stored number counts.
    Key<int> TotalSpinFreeTurn{*this, "TotalSpinFreeTurn", &consts_.InitialSpin,
                               Cloud, Achievement{},       Then{&Prefs::announceSpins}};
    // Follows the variable in the same way, but has no traits, so a write only stores.
    Key<int> DefaultCurrency{*this, "default_Currency", &consts_.DEFAULT_CURRENCY};
    // From here down to isDailyRewardTimerStart the keys have no traits: a write stores the value,
    // marks nothing and raises nothing.
    Key<int> _2xTotalCoins{*this, "_2x_total_coins", 0};
    Key<int> _2xCount{*this, "_2x_count", 0};
    Key<int> _xCount{*this, "_x_count", 0};
    Key<int> _xTotalCoins{*this, "_x_total_count", 0};
    Key<int> _1stHintCount{*this, "_hint_count", 0};
    Key<int> _2ndHintCount{*this, "_2nd_hint_count", 0};
    Key<int> _UpdateCount{*this, "_update_count", 0};
    Key<int> _xIAPCoins{*this, "_x_iap_coins", 0};
    Key<int> MissionCoins{*this, "_x_mission_coins", 0};
    Key<int> ExWordCoins{*this, "_extra_word_coins", 0};
    Key<int> VideoAdCoins{*this, "_video_ad_coins", 0};
    Key<std::string> DailyBonusTimerStartDateTime{*this, "daily_reward_datetime", ""};  ///< In local time.
    Key<std::string> SpinTimerStartDateTime{*this, "spintime_datetime", ""};            ///< In UTC.
    Key<bool> isSpinTimerStart{*this, "isSpinTimerStart", false};
    Key<bool> isPuzzleTimerStart{*this, "isPuzzle_TimerStart", false};
    Key<int> PuzzleTime{*this, "puzzle_time", 0};
    Key<bool> isDailyRewardTimerStart{*this, "daily_reward_timerStart", false};
    // Once this has been written, later changes of DailyReward_Time no longer show in it.
    Key<int> DailyRewardTime{*this, "daily_reward_time", &consts_.DailyReward_Time};

    // Missions, the seasonal challenge and achievements.
    Key<bool> isSeasonableMissionActive{*this, "seasionable_mission_active", false, Cloud};
    Key<bool> isSeasonMissionAchive{*this, "seasionable_mission_achive", false, Cloud};
    Key<int> seasonMissionCounter{*this, "seasionable_mission_counter", 0, Cloud, Achievement{}};
    Key<int> totalExtraAdded{*this, "total_extra_added", 0, Cloud, Mission{"Hidden_Words"}, Achievement{}};
    Key<int> totalLoginMissionDay{*this, "totalLoginMissionDay", 0, Cloud, Mission{"Login"}};
    // On the frontier, with 40 stored, set(41) puts 40 into oldPoint, stores 41, marks 41 and
    // reports 41 to the mission. In a replay the same call leaves 40 in the store, still marks 41,
    // and reports the stored 40.
    Key<int> totalWordFindAdded{*this,
                                "total_WordFind_added",
                                0,
                                Cloud,
                                Mission{"Words"},
                                Adjusted<int>{&Prefs::keepOldWordTotal},
                                StoredIf{&Prefs::IsLastLevel}};
    Key<int> totalAdWatchAdded{*this, "total_AdWatch_added", 0, Cloud, Mission{"Reward_Video"}, Achievement{}};
    // Both names are "Purchase_Item", not the stored name "total_PurchaseItem_added" that an empty
    // Achievement{} would have announced.
    Key<int> totalPurchaseItemAdded{*this, "total_PurchaseItem_added", 0,
                                    Cloud, Mission{"Purchase_Item"},   Achievement{"Purchase_Item"}};
    // Written in bunches and read in days: set(2) stores and marks 24, and a read gives 24.
    // Writing back a value just read would multiply it by 12 again, and add has the same effect,
    // since its sum passes through set.
    Key<int> _12DaysBunch{
        *this, "_12dayBunch", 0, Cloud, Adjusted<int>{&Prefs::bunchesToDays}, Then{&Prefs::logDayBunch}};
    Key<int> TotalSpin_Wheel{*this, "total_spin_wheel", 0, Cloud, Mission{"Spin_Wheel"}};
    Key<int> TotalSolved_Daily_Challenge{*this, "total_daily_challange",    0,
                                         Cloud, Mission{"Daily_Challenge"}, Achievement{"Daily_Challenge"}};
    // This key and the eight M keys below read the matching D member of consts_ until they are
    // written. Reading such a default marks nothing, so the cloud hears of a value only once it is
    // set.
    Key<int> MLogin{*this, "MLogin", &consts_.DLogin, Cloud};
    Key<int> MLevels{*this, "MLevels", &consts_.DLevels, Cloud};
    Key<int> MWords{*this, "MWords", &consts_.DWords, Cloud};
    Key<int> MHidden_Words{*this, "MHidden_Words", &consts_.DHidden_Words, Cloud};
    Key<int> MHints{*this, "MHints", &consts_.DHints, Cloud};
    Key<int> MReward_Video{*this, "MReward_Video", &consts_.DReward_Video, Cloud};
    Key<int> MPurchase_Item{*this, "MPurchase_Item", &consts_.DPurchase_Item, Cloud};
    Key<int> MSpin_Wheel{*this, "MSpin_Wheel", &consts_.DSpin_Wheel, Cloud};
    Key<int> MDaily_Challenge{*this, "MDaily_Challenge", &consts_.DDaily_Challenge, Cloud};
    Key<bool> IsRecallingDone{*this, "IsRecallingDone", false, Cloud};
    Key<int> Total_Wrong_Attempt{*this, "total_wrong_attempt", 0};
    Key<int> Total_Share{*this, "total_share", 0, Cloud, Achievement{}};
    Key<int> Theme_Apply_Count{*this, "theme_apply_count", 0, Cloud, Achievement{}};
    Key<int> Total_Offer_Purchase{*this, "total_offer_purchase", 0, Cloud, Achievement{}};
    Key<int> Total_Mission_Claim{*this, "total_mission_claim", 0, Cloud, Achievement{}};

    // Daily features.
    Key<int> DailyPuzzleIndex{*this, "dailypuzzleindex", 0, Cloud};
    Key<int> DailyDictionaryIndex{*this, "dailydictionaryindex", 0, Cloud};
    Key<int> ClaimedDailyBonus{*this, "claimed_daily_bonus", 0, Cloud};
    // The default of -1 differs from a stored 0, so a reader can tell "never written" from the
    // first index.
    Key<int> todays_Word_Counter{*this, "word_dictionary_count", -1, Cloud};
    // Separate from totalLoginMissionDay: writing this one reports nothing to the "Login" mission,
    // and neither write changes the other.
    Key<int> GetTotalDaysOfLogin{*this, "total_Login_added", 0, Cloud};
    Key<int> LastdayNumber{*this, "LastDayNumber", -1, Cloud};  ///< The gift claimed today, or -1.
    // Starts at -1 while the regular position starts at 0. holdsPlace counts it among the keys
    // that record where the player stands.
    Key<int> unlockedDailyPuzzleWord{*this, "unlocked_daily_puzzle_world", -1, Cloud};
    Key<bool> IsDailyPuzzleWordSolved{*this, "is_daily_puzzle_solved", false};
    Key<bool> IsPuzzleIntroduced{*this, "ispuzzleintroduced", false};
    Key<std::string> SpinWheelTag{*this, "SpinWheelTag", "1"};
    Key<int> totalWords_PVP{*this, "totalWordspvp", 0};
    Key<int> totalWords_Puzzle{*this, "totalWordsPuzzle", 0};
    Key<int> totalWords_Dictionary{*this, "totalWordsDictionary", 0};
    Key<int> _savedPuzzleCounter{*this, "saved_puzzle_counter", 0};
    Key<int> _savedDictionaryWordCount{*this, "saved_dictionary_word_count", 0};

    // Switches and values that the remote settings rewrite at every start.
    Key<bool> enableAppsFlyer{*this, "apps_flyer_app", true};
    Key<bool> enableWordnik{*this, Const::WordnikTag, false};
    // isSignInOn needs this and enableFB together. Both default to true, so sign-in counts as on
    // until one of them is written false. Each write raises OnEnableDB, changed or not.
    Key<bool> enableDB{*this, Const::DBTag, true, Then{&Prefs::announceDatabaseSwitch}};
    Key<bool> enableReferral{*this, "enable_referral", false};
    Key<bool> enableLB{*this, Const::LBTag, true};
    Key<bool> enableSeasonChallenge{*this, "seasionable_challenge_enable", true};
    Key<bool> EnableBeginnerShop{*this, "morecoins_enable", false};
    // Each write raises OnEnableFB with the value read back from the store, so listeners must cope
    // with hearing the same value twice.
    Key<bool> enableFB{*this, "enable_fb", true, Then{&Prefs::announceSignInSwitch}};
    Key<bool> isChristmasEffectOn{*this, "isChristmasEffectOn", false};
    Key<bool> isPromoteApp{*this, "promoteApp", true};
    Key<bool> enableLBUI{*this, "lb_ui", false};
    Key<std::string> enable_Diwali{*this, "enable_diwali", "false"};  ///< "false", "true" (due) or "active" (offered).
    Key<std::string> enable_Valentine{*this, "enable_valentine", "false"};
    Key<std::string> enable_Halloween{*this, "enable_halloween", "false"};
    Key<bool> enable_GLeaderboard{*this, "g_leaderboard", true};
    Key<bool> enable_GAchivement{*this, "g_achievement", true};
    Key<bool> enable_GEvent{*this, "g_event", true};
    Key<bool> enable_GPlayGame{*this, "g_playgame", true};
    Key<std::string> MultiConst{*this, Const::MultiConstTag, "12,10,8,6"};  ///< Tunes the bot.
    // Stored as a double and cast back to float on reading; the widening itself loses nothing.
    Key<float> Multi_Bot_wait_Time{*this, "Multi_Bot_wait_Time", 5.0F};
    Key<bool> enable_Multiplayer{*this, Const::MultiplayerTag, false};
    Key<bool> enableAppInvite{*this, Const::AppInviteTag, true};
    Key<bool> enable_SpecialHint{*this, Const::SpecialHintTag, true};
    Key<bool> enableLineImage{*this, Const::WordLineTag, false};

    // Ads, the store and offers.
    Key<bool> enableAdex{*this, "enable_adex", true};
    Key<bool> enablePromoAd{*this, "enable_promo_ad", true};
    Key<bool> enableSetShowRate1{*this, "interstitial_show_rate_1", true};
    Key<bool> AdsEnable{*this, "remove_ads", false};  ///< True once ads are removed.
    Key<int> TotalAdsShown{*this, "TotalAdsShown", 0};
    Key<bool> AdsInterstialFlag{*this, "AdsInterstialFlag", false};
    Key<float> AdsInterstialIntervalTime{*this, "ads_interstial_interval_time", 0.0F};  ///< In minutes.
    Key<bool> enableMintegral{*this, Const::MintegralTag, true};
    // Until an id is stored, this reads the one in settings_. An empty text that was stored is a
    // value too, and does not bring the default back.
    Key<std::string> adexInterstitalID{*this, "adex_inter_id", &settings_.adUnits.adExInterstitial};
    Key<bool> exitAd{*this, "exit_ad", false};
    Key<int> RandomOffer{*this, "RandomOffer", 7};  ///< A catalogue index.
    Key<bool> isApp1Installed{*this, "isApp1Installed", false, Cloud};
    Key<bool> isApp2Installed{*this, "isApp2Installed", false, Cloud};
    Key<bool> isApp3Installed{*this, "isApp3Installed", false, Cloud};
    Key<bool> isOfferActive{*this, "isOfferActive", false};
    Key<int> OfferCounter{*this, "OfferCounter", 0};
    Key<bool> IsDailyBonusOfferActive{*this, "IsDailyBonusOfferActive", false};
    Key<int> ShopSessionCounter{*this, "shop_panel_session", 0};
    Key<int> InAppCounter{*this, "InAppCounter", 0};
    Key<int> SpecialPurchaseOffer{*this, "SpecialPurchaseOffer", 0};
    // set adds to the record and cannot replace or clear it: set("") on "a" leaves "a|". Only a
    // raw write can start it afresh.
    Key<std::string> IAPRecord{*this, "iap_record", "", Adjusted<std::string>{&Prefs::appendedToPurchases}};
    Key<std::string> PurchasedItemDay{*this, "purchased_item_days", ""};
    Key<int> Multiplayer_Offer_Purchased{*this, "mul_buy", 0};
    Key<int> TotalIAPPurchases{*this, "TotalIapPurchases", 0};

    // Themes and the player's settings.
    Key<std::string> CurrentSavedTheme{*this, "current_saved_theme", "_DESERT", Plain{}};  ///< The one drawn now.
    Key<std::string> LastActiveTheme{*this, "active_theme", "_DESERT", Plain{}};  ///< The one the player chose.
    // Every read marks the value for the cloud, false included. A handler of markedForCloud that
    // reads this key therefore raises the event again.
    Key<bool> isAllThemePurchased{*this, "is_all_theme_unlocked", false, CloudOnRead};
    Key<bool> showThemeAvailableDialog{*this, "show_theme_available_dialog", false};
    Key<std::string> ThemeCode{*this, "theme_code", &consts_.ThemeCode};
    Key<bool> IsChangedDefaultTheme{*this, "set_default_theme_version45", false};
    // Each write logs the state and raises OnNotificationState, even if the switch did not move.
    Key<bool> IsNotificationOn{*this, "is_notificationOn", true, Then{&Prefs::announceNotificationState}};
    Key<std::string> PlayerProfileImage{*this, "PlayerProfileImage", ""};
    Key<bool> IsTempRateUsHide{*this, "IsTempRateUsHide", false};
    Key<bool> IsSoundOn{*this, "IsSoundOn", true};
    Key<bool> isGDPRAppeared{*this, "is_gdpr_appeared", false};
    // Not the flag behind IsGameRated, which is stored as "rate_game". Likewise IsLikeUs below is
    // separate from the "like_page_" entries, and writing one leaves the other as it was.
    Key<bool> IsRateUs{*this, "is_rate_us", false};
    Key<bool> IsLikeUs{*this, "is_like_us", false};

    // Profile, sign-in, cloud identity and referral.
    Key<std::string> androidAdID{*this, "android_advertising_id", "", Cloud};
    Key<bool> rewardClaimed_FacebookLogin{*this, "reward_claimed_facebook_login", false, Cloud};
    Key<std::string> facebookUserID{*this, "facebook_user_id", "", Cloud};
    Key<bool> isExsitingUser{*this, "isExsitingUser", false, Cloud};
    Key<bool> isGameSessionChange{*this, "isGameSessionChange", false, Cloud};
    Key<std::string> LoginDateTime{*this, "login_datetime", "", Cloud};
    Key<std::string> personal_email{*this, "User_Email", ""};
    // Writing an empty address stores and marks the trimmed User_Name instead, so with no name
    // ever set it becomes "Guest". On reading, an entry that the encrypted store cannot return is
    // also answered with User_Name.
    Key<std::string> Player_EMail{*this,
                                  "Email",
                                  "",
                                  Cloud,
                                  Adjusted<std::string>{&Prefs::addressOrName},
                                  ReadAs<std::string>{&Prefs::nameIfUnreadable}};
    // Changing the name later does not touch an address entry that was filled from it earlier.
    Key<std::string> User_Name{*this, "User_Name", "Guest", Cloud};
    // A write is stored, but a read never returns it: the answer comes from cloudUserId, or is
    // empty while that is not set. Use rawValue to see the stored text.
    Key<std::string> Player_ID{*this, "Player_ID", "", ReadAs<std::string>{&Prefs::currentCloudUser}};
    Key<double> GetCurrentCloudVersion{*this, "current_cloudVersion", 0.0};
    Key<bool> facebook_firstLogin{*this, "facebook_first_login", true};
    Key<std::string> cloudDBValue{*this, "clouddbvalues", ""};
    // Announced as an achievement but not marked for the cloud. It is also not the flag of
    // IsLoggedInFb, which has its own entry, "logged_in_fb".
    Key<bool> isFacebookLoggedIn{*this, "Facebook_loggedIn", false, Achievement{}};
    Key<bool> completeSyncDone{*this, "complete_sync_done_after_install", false};
    Key<std::string> FBUserName{*this, "_fb_user_name", "guest"};
    // set("") stores the empty text but does not mark it, so clearing this locally is not passed
    // on to the cloud.
    Key<std::string> Referedby{*this, "Referedby", "", CloudUnlessEmpty};
    Key<bool> Is_SingIn_Clicked_by_Invite{*this, "Is_SingIn_Clicked_by_Invite", false};
    Key<int> ReferedCoins{*this, "ReferedCoins", 0, Cloud};
    Key<bool> IsReferalAchieved{*this, "is_referal_acchieved", false, Cloud};
    Key<bool> IsReferalClaimed{*this, "referal_claimed", false, Cloud};
    Key<int> ImageShareCount{*this, "ImageShareCount", 0};
    Key<int> ReferedFriends{*this, "ReferedFriends", 0};
    Key<int> GoogleLoggedIn{*this, "GoogleLoggedIn", 0};
    Key<std::string> LogoutDateTime{*this, "logout_datetime", ""};
    // -1 is the answer before the first write, which keeps it apart from a stored 0.
    Key<int> InstallDate{*this, "install_date", -1};
    Key<bool> _1stTimeFBLoginAppearance{*this, "_1st_time_fb", false};
    Key<std::string> SaveFCMToken{*this, "fcm_token", "", Cloud};

    // App versions.
    Key<bool> isSkeletonUpdatedVersion{*this, "is_skeletonUpdatedVersion", false};
    Key<double> remoteAppVersion{*this, "remote_app_version", 0.0};
    // The float 5.2F widened to double is about 5.1999998, slightly below the double 5.2. A test
    // for equality with 5.2 fails on this default, and one for "less than 5.2" succeeds.
    Key<double> gameVersionCode{*this, "game_version_code", double{5.2F}};
    // Reads as gameVersionCode until it is written, and follows each change of that key. To
    // remember the old version, it has to be written before gameVersionCode is.
    Key<double> oldAppVersion{*this, "old_app_version", &gameVersionCode};
    Key<std::string> remoteAppVersion_IOS{*this, "remote_app_version_ios", "0.0.0"};
    Key<bool> have_You_Claim_VersionCoin{*this, "version_coins", false};
    // This and the two lists below live in the plain store. They have no default of their own, and
    // writing one marks nothing and raises no event of Prefs.
    TextArrayKey SavedGameData{*this, "lastLevelData"};
    TextArrayKey SavedDictionaryData{*this, "lastDictionaryWordData"};
    TextArrayKey SavedPuzzleData{*this, "lastPuzzleWordData"};

    // Multiplayer and the leaderboard.
    Key<std::string> Multiplayer_Opponent_Name{*this, "Multiplayer_Opponent_Name", ""};
    Key<std::string> Multiplayer_DB_Fake_User_ID{*this, "Multiplayer_DB_Fake_User_ID", "", Cloud};  ///< The guest id.
    // Unlike the guest id above, this key and those after it are local: a write stores the value
    // and does nothing more.
    Key<int> Multiplayer_DB_Total_coins{*this, "Multiplayer_DB_Total_coins", 0};
    Key<int> Multiplayer_DB_Games_won{*this, "Multiplayer_DB_Games_won", 0};
    Key<int> Multiplayer_DB_Winning_Streak{*this, "Multiplayer_DB_Winning_Streak", 0};
    Key<int> Multiplayer_DB_Current_Streak{*this, "Multiplayer_DB_Current_Streak", 0};
    Key<int> Multiplayer_DB_Games_Played{*this, "Multiplayer_DB_Games_Played", 0};
    Key<int> MultiplayerPuzzleIndex{*this, "MultiplayerPuzzleIndex", 0};
    Key<int> MUltiplayer_Session_ID{*this, "MUltiplayer_Session_ID", 0};
    Key<int> Multiplayer_Bot_GamesPlayed{*this, "Multiplayer_Bot_GamesPlayed", 0};
    Key<int> Multiplayer_Bot_Coins_Won{*this, "Multiplayer_Bot_Coins_Won", 0};
    Key<std::string> Multiplayer_RoomID{*this, "Multi_player_room_id", ""};
    Key<int> WeeklyLBPoints{*this, "WeeklyLBPoints", 0};
    Key<std::string> savedLBTime{*this, "saved_lb_time", ""};
    Key<bool> serverLBSynced{*this, "serverLBSynced", false};

private:
    // The one place where the raw functions choose a store. A plain name that it does not
    // recognise would be read from and written to the encrypted store.
    [[nodiscard]] bool isPlain(std::string_view key) const;

    // The steps that single keys add to a write or a read.
    int keepOldWordTotal(const int& total);
    // The parameter is a const reference to match the function pointer in Adjusted<int>.
    int bunchesToDays(const int& bunches);
    // Reads IAPRecord itself, which works because Key calls it before storing.
    std::string appendedToPurchases(const std::string& purchase);
    std::string addressOrName(const std::string& address);
    // This and the next function are const because ReadAs takes only const members: they run
    // inside a read.
    [[nodiscard]] std::string nameIfUnreadable(const std::string& address) const;
    [[nodiscard]] std::string currentCloudUser(const std::string& stored) const;
    // The functions from here on run at the end of a set, through Then. One that wrote its own key
    // again would start the same set over without end.
    void announceSpins();
    void announceExtraProgress();
    void announceNotificationState();
    void announceDatabaseSwitch();
    void announceSignInSwitch();
    void logDayBunch();
};

}  // namespace quorbly
