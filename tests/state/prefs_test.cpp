/*
 * Pins down how Prefs stores, reads and announces the player's saved state. A write through a key
 * goes to the encrypted store, which itself keeps its data in the plain one, or straight to the
 * plain store, and it may raise signals. The fixture records those signals in order, so a test can
 * compare both the stored value and what the write set off. One long table covers the ordinary
 * keys, and the tests after it take keys that behave otherwise, the array formats and StoredValue.
 * Stored names and encodings are compared literally, so a change to either shows up as a failure
 * here.
 */
#include "state/prefs/prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/services/storage/memory_store.h"
#include "state/prefs/prefs_arrays.h"
#include "state/prefs/stored_value.h"

namespace quorbly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string textOf(const PrefValue& value) {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

// Builds a Prefs on an in-memory store and listens to three of its signals. It derives from
// Tracked because connect takes the listening object as its first argument. The members are
// initialised before the constructor body runs, so prefs is complete by the time the handlers are
// attached.
struct PrefsTest : testing::Test, Tracked {
    PrefsTest() {
        // Set after consts and prefs are built, so the table finds this text as the default of
        // adexInterstitalID only if the setting is looked up when the key is read.
        settings.adUnits.adExInterstitial = "exchange-unit";
        prefs.markedForCloud.connect(*this, [this](std::string_view key, const PrefValue& value) {
            effects.emplace_back("cloud");
            marked[std::string{key}] = textOf(value);
        });
        prefs.onMissionReached.connect(*this, [this](const std::string& name, int total) {
            effects.push_back("mission " + name);
            missionTotal = total;
        });
        prefs.RefreshAchievementsValue.connect(*this, [this](std::string_view name, const PrefValue&) {
            effects.push_back(fmt::format("achievement {}", name));
        });
    }

    // Returns the recorded effects as one line and empties the list, so the next call reports only
    // what came later. No effects give "", the default of writeEffects in expectKey.
    std::string takeEffects() { return fmt::to_string(fmt::join(std::exchange(effects, {}), ", ")); }

    // Takes a key from never written to written and checks its default, the signals raised by one
    // write in their order, the name it is stored under and the value read back. T is deduced from
    // the key alone, because type_identity_t keeps fallback out of the deduction, so "Trainee" can
    // be passed for a std::string key. An empty writeEffects asserts that the write raises none of
    // the three signals.
    template <class T>
    void expectKey(Key<T>& key, const char* name, std::type_identity_t<T> fallback, const char* writeEffects = "") {
        SCOPED_TRACE(name);
        // Drops what earlier keys left behind, encrypted values included, since a default can
        // depend on another key: oldAppVersion follows gameVersionCode.
        plain.clear();
        EXPECT_EQ(key(), fallback);
        T changed{};
        if constexpr (std::same_as<T, std::string>) {
            changed = "changed";
        } else if constexpr (std::same_as<T, bool>) {
            changed = !fallback;
        } else {
            // Gives a value that differs from the default and is above zero for each number in the
            // table: -1 becomes 1 and 0 becomes 2. Zero would not do for the mission keys, as
            // writing it to totalHintAdded raises no mission signal.
            changed = fallback + 2;
        }
        // Comes after the first read, because reading can mark a key too, as isAllThemePurchased
        // does.
        effects.clear();
        key.set(changed);
        EXPECT_EQ(takeEffects(), writeEffects);
        // Holds for encrypted keys as well, since the encrypted store keeps their names unchanged
        // in plain.
        EXPECT_TRUE(plain.has(name));
        EXPECT_EQ(key(), changed);
    }

    // The order of these members matters: encrypted, consts and prefs are built from members above
    // them, and destruction runs the other way, so prefs goes before the stores it uses.
    MemoryStore plain;
    EncryptedPreferenceStore encrypted{plain, randomStoreSecret()};
    Settings settings;
    Const consts{settings};
    Log log{[](auto, auto) {}};
    Prefs prefs{encrypted, plain, consts, settings, log};
    std::vector<std::string> effects;
    std::map<std::string, std::string> marked;
    int missionTotal = 0;
};

// Saved games and the cloud record depend on every one of these names.
TEST_F(PrefsTest, EveryKeyHasItsNameDefaultAndEffects) {
    expectKey(prefs.Active_Category, "current_world", 0);
    expectKey(prefs.Active_Level, "current_sub_world", 0);
    expectKey(prefs.Active_Word, "current_level", 0);
    // Effects are listed in the order in which they are raised: the cloud mark, then the mission,
    // then the achievement.
    expectKey(prefs.Unlocked_Category, "unlocked_world", 0, "cloud, achievement unlocked_world");
    expectKey(prefs.Unlocked_Level, "unlocked_sub_world", 0, "cloud");
    expectKey(prefs.Unlocked_Word, "unlocked_level", 0, "cloud");
    expectKey(prefs.currentWorldName, "current_world_Name", "Trainee");
    expectKey(prefs.currentSubWorldName, "current_subworld_name", "Level");
    expectKey(prefs.GameState, "gamestate", "");
    expectKey(prefs.HaveYouCompleteCategory, "is_Category_Complete", false);
    expectKey(prefs.AreYouZovediriz, "AreYouZovediriz", false);
    expectKey(prefs.TotalUnlockedLevelAdded, "total_UnlockedLevel_added", 0, "cloud, mission Levels");
    expectKey(prefs.GameCounter, "game_counter", 0, "cloud");
    expectKey(prefs.WordNumber, "word_number", 0, "cloud, achievement word_number");
    expectKey(prefs.SessionCount, "session_count", 0, "cloud");
    expectKey(prefs.isNewUser, "isnewuser", false, "cloud");
    expectKey(prefs.isEasyDialogShown, "is_easydialog_shown", false);
    expectKey(prefs.CurrentDataSavedWord, "currentDataSavedWord", 0);
    expectKey(prefs.CurrentDataSavedWorld, "currentDataSavedWorld", 0);
    expectKey(prefs.CurrentDataSavedLevel, "currentDataSavedLevel", 0);
    expectKey(prefs.UnSolvedWord, "UnSolvedWord", "");
    expectKey(prefs.SolvedWords, "SolvedWords", "");
    expectKey(prefs.ShuffleCount, "shufflecount", 0, "cloud, achievement shufflecount");
    expectKey(prefs.Solved_DailyPuzzle_Words, "Solved_DailyPuzzle_Words", "", "cloud");
    expectKey(prefs.IS_Wordnik_IndicationON, "wordnik_indiaction_on", false);
    expectKey(prefs.extraProgress, "extra_progress", 0);
    expectKey(prefs.extraTarget, "extra_target", 10);
    expectKey(prefs.totalCollectiveItem, "total_collective_Item", 0, "cloud");
    expectKey(prefs.collectiveObject, "_collective_items", "");
    expectKey(prefs.Coll_Obj_Count, "coll_obj_count", 0, "cloud");
    expectKey(prefs.totalSpecialHintAdded, "total_Special_Hint_added", 0,
              "cloud, achievement total_Special_Hint_added");
    expectKey(prefs.totalHintAdded, "total_Hint_added", 0, "cloud, mission Hints, achievement total_Hint_added");
    expectKey(prefs.TotalSpinFreeTurn, "TotalSpinFreeTurn", 5, "cloud, achievement TotalSpinFreeTurn");
    expectKey(prefs.DefaultCurrency, "default_Currency", 200);
    expectKey(prefs._2xTotalCoins, "_2x_total_coins", 0);
    expectKey(prefs._2xCount, "_2x_count", 0);
    expectKey(prefs._xCount, "_x_count", 0);
    expectKey(prefs._xTotalCoins, "_x_total_count", 0);
    expectKey(prefs._1stHintCount, "_hint_count", 0);
    expectKey(prefs._2ndHintCount, "_2nd_hint_count", 0);
    expectKey(prefs._UpdateCount, "_update_count", 0);
    expectKey(prefs._xIAPCoins, "_x_iap_coins", 0);
    expectKey(prefs.MissionCoins, "_x_mission_coins", 0);
    expectKey(prefs.ExWordCoins, "_extra_word_coins", 0);
    expectKey(prefs.VideoAdCoins, "_video_ad_coins", 0);
    expectKey(prefs.DailyBonusTimerStartDateTime, "daily_reward_datetime", "");
    expectKey(prefs.SpinTimerStartDateTime, "spintime_datetime", "");
    expectKey(prefs.isSpinTimerStart, "isSpinTimerStart", false);
    expectKey(prefs.isPuzzleTimerStart, "isPuzzle_TimerStart", false);
    expectKey(prefs.PuzzleTime, "puzzle_time", 0);
    expectKey(prefs.isDailyRewardTimerStart, "daily_reward_timerStart", false);
    expectKey(prefs.DailyRewardTime, "daily_reward_time", 86400);
    // Names are matched letter for letter, so with another spelling a value already stored would
    // read as never written, and the key would give its default.
    expectKey(prefs.isSeasonableMissionActive, "seasionable_mission_active", false, "cloud");
    expectKey(prefs.isSeasonMissionAchive, "seasionable_mission_achive", false, "cloud");
    expectKey(prefs.seasonMissionCounter, "seasionable_mission_counter", 0,
              "cloud, achievement seasionable_mission_counter");
    expectKey(prefs.totalExtraAdded, "total_extra_added", 0,
              "cloud, mission Hidden_Words, achievement total_extra_added");
    expectKey(prefs.totalLoginMissionDay, "totalLoginMissionDay", 0, "cloud, mission Login");
    expectKey(prefs.totalWordFindAdded, "total_WordFind_added", 0, "cloud, mission Words");
    expectKey(prefs.totalAdWatchAdded, "total_AdWatch_added", 0,
              "cloud, mission Reward_Video, achievement total_AdWatch_added");
    // The achievement is announced under Purchase_Item, not under the stored name as with
    // total_AdWatch_added above, so one cannot be derived from the other.
    expectKey(prefs.totalPurchaseItemAdded, "total_PurchaseItem_added", 0,
              "cloud, mission Purchase_Item, achievement Purchase_Item");
    expectKey(prefs.TotalSpin_Wheel, "total_spin_wheel", 0, "cloud, mission Spin_Wheel");
    expectKey(prefs.TotalSolved_Daily_Challenge, "total_daily_challange", 0,
              "cloud, mission Daily_Challenge, achievement Daily_Challenge");
    expectKey(prefs.MLogin, "MLogin", 7, "cloud");
    expectKey(prefs.MLevels, "MLevels", 3, "cloud");
    expectKey(prefs.MWords, "MWords", 50, "cloud");
    expectKey(prefs.MHidden_Words, "MHidden_Words", 25, "cloud");
    expectKey(prefs.MHints, "MHints", 10, "cloud");
    expectKey(prefs.MReward_Video, "MReward_Video", 3, "cloud");
    expectKey(prefs.MPurchase_Item, "MPurchase_Item", 2, "cloud");
    expectKey(prefs.MSpin_Wheel, "MSpin_Wheel", 10, "cloud");
    expectKey(prefs.MDaily_Challenge, "MDaily_Challenge", 3, "cloud");
    expectKey(prefs.IsRecallingDone, "IsRecallingDone", false, "cloud");
    expectKey(prefs.Total_Wrong_Attempt, "total_wrong_attempt", 0);
    expectKey(prefs.Total_Share, "total_share", 0, "cloud, achievement total_share");
    expectKey(prefs.Theme_Apply_Count, "theme_apply_count", 0, "cloud, achievement theme_apply_count");
    expectKey(prefs.Total_Offer_Purchase, "total_offer_purchase", 0, "cloud, achievement total_offer_purchase");
    expectKey(prefs.Total_Mission_Claim, "total_mission_claim", 0, "cloud, achievement total_mission_claim");
    expectKey(prefs.DailyPuzzleIndex, "dailypuzzleindex", 0, "cloud");
    expectKey(prefs.DailyDictionaryIndex, "dailydictionaryindex", 0, "cloud");
    expectKey(prefs.ClaimedDailyBonus, "claimed_daily_bonus", 0, "cloud");
    expectKey(prefs.todays_Word_Counter, "word_dictionary_count", -1, "cloud");
    expectKey(prefs.GetTotalDaysOfLogin, "total_Login_added", 0, "cloud");
    expectKey(prefs.LastdayNumber, "LastDayNumber", -1, "cloud");
    expectKey(prefs.unlockedDailyPuzzleWord, "unlocked_daily_puzzle_world", -1, "cloud");
    expectKey(prefs.IsDailyPuzzleWordSolved, "is_daily_puzzle_solved", false);
    expectKey(prefs.IsPuzzleIntroduced, "ispuzzleintroduced", false);
    expectKey(prefs.SpinWheelTag, "SpinWheelTag", "1");
    expectKey(prefs.totalWords_PVP, "totalWordspvp", 0);
    expectKey(prefs.totalWords_Puzzle, "totalWordsPuzzle", 0);
    expectKey(prefs.totalWords_Dictionary, "totalWordsDictionary", 0);
    expectKey(prefs._savedPuzzleCounter, "saved_puzzle_counter", 0);
    expectKey(prefs._savedDictionaryWordCount, "saved_dictionary_word_count", 0);
    expectKey(prefs.enableAppsFlyer, "apps_flyer_app", true);
    expectKey(prefs.enableWordnik, "enable_wordnik", false);
    expectKey(prefs.enableDB, "enable_db", true);
    expectKey(prefs.enableReferral, "enable_referral", false);
    expectKey(prefs.enableLB, "enable_lb", true);
    expectKey(prefs.enableSeasonChallenge, "seasionable_challenge_enable", true);
    expectKey(prefs.EnableBeginnerShop, "morecoins_enable", false);
    expectKey(prefs.enableFB, "enable_fb", true);
    expectKey(prefs.isChristmasEffectOn, "isChristmasEffectOn", false);
    expectKey(prefs.isPromoteApp, "promoteApp", true);
    expectKey(prefs.enableLBUI, "lb_ui", false);
    expectKey(prefs.enable_Diwali, "enable_diwali", "false");
    expectKey(prefs.enable_Valentine, "enable_valentine", "false");
    expectKey(prefs.enable_Halloween, "enable_halloween", "false");
    expectKey(prefs.enable_GLeaderboard, "g_leaderboard", true);
    expectKey(prefs.enable_GAchivement, "g_achievement", true);
    expectKey(prefs.enable_GEvent, "g_event", true);
    expectKey(prefs.enable_GPlayGame, "g_playgame", true);
    expectKey(prefs.MultiConst, "multiplayer_const", "12,10,8,6");
    expectKey(prefs.Multi_Bot_wait_Time, "Multi_Bot_wait_Time", 5.0F);
    expectKey(prefs.enable_Multiplayer, "enable_multiplayer", false);
    expectKey(prefs.enableAppInvite, "enable_appinvite", true);
    expectKey(prefs.enable_SpecialHint, "enable_hint", true);
    expectKey(prefs.enableLineImage, "enable_line", false);
    expectKey(prefs.enableAdex, "enable_adex", true);
    expectKey(prefs.enablePromoAd, "enable_promo_ad", true);
    expectKey(prefs.enableSetShowRate1, "interstitial_show_rate_1", true);
    expectKey(prefs.AdsEnable, "remove_ads", false);
    expectKey(prefs.TotalAdsShown, "TotalAdsShown", 0);
    expectKey(prefs.AdsInterstialFlag, "AdsInterstialFlag", false);
    expectKey(prefs.AdsInterstialIntervalTime, "ads_interstial_interval_time", 0.0F);
    expectKey(prefs.enableMintegral, "enable_mintegral", true);
    expectKey(prefs.adexInterstitalID, "adex_inter_id", "exchange-unit");
    expectKey(prefs.exitAd, "exit_ad", false);
    expectKey(prefs.RandomOffer, "RandomOffer", 7);
    expectKey(prefs.isApp1Installed, "isApp1Installed", false, "cloud");
    expectKey(prefs.isApp2Installed, "isApp2Installed", false, "cloud");
    expectKey(prefs.isApp3Installed, "isApp3Installed", false, "cloud");
    expectKey(prefs.isOfferActive, "isOfferActive", false);
    expectKey(prefs.OfferCounter, "OfferCounter", 0);
    expectKey(prefs.IsDailyBonusOfferActive, "IsDailyBonusOfferActive", false);
    expectKey(prefs.ShopSessionCounter, "shop_panel_session", 0);
    expectKey(prefs.InAppCounter, "InAppCounter", 0);
    expectKey(prefs.SpecialPurchaseOffer, "SpecialPurchaseOffer", 0);
    expectKey(prefs.IAPRecord, "iap_record", "");
    expectKey(prefs.PurchasedItemDay, "purchased_item_days", "");
    expectKey(prefs.Multiplayer_Offer_Purchased, "mul_buy", 0);
    expectKey(prefs.TotalIAPPurchases, "TotalIapPurchases", 0);
    expectKey(prefs.CurrentSavedTheme, "current_saved_theme", "_DESERT");
    expectKey(prefs.LastActiveTheme, "active_theme", "_DESERT");
    // Reading the default marks this key too. The single "cloud" here counts only the write, since
    // expectKey clears effects between the two.
    expectKey(prefs.isAllThemePurchased, "is_all_theme_unlocked", false, "cloud");
    expectKey(prefs.showThemeAvailableDialog, "show_theme_available_dialog", false);
    expectKey(prefs.ThemeCode, "theme_code", "1000000");
    expectKey(prefs.IsChangedDefaultTheme, "set_default_theme_version45", false);
    expectKey(prefs.IsNotificationOn, "is_notificationOn", true);
    expectKey(prefs.PlayerProfileImage, "PlayerProfileImage", "");
    expectKey(prefs.IsTempRateUsHide, "IsTempRateUsHide", false);
    expectKey(prefs.IsSoundOn, "IsSoundOn", true);
    expectKey(prefs.isGDPRAppeared, "is_gdpr_appeared", false);
    expectKey(prefs.IsRateUs, "is_rate_us", false);
    expectKey(prefs.IsLikeUs, "is_like_us", false);
    expectKey(prefs.androidAdID, "android_advertising_id", "", "cloud");
    expectKey(prefs.rewardClaimed_FacebookLogin, "reward_claimed_facebook_login", false, "cloud");
    expectKey(prefs.facebookUserID, "facebook_user_id", "", "cloud");
    expectKey(prefs.isExsitingUser, "isExsitingUser", false, "cloud");
    expectKey(prefs.isGameSessionChange, "isGameSessionChange", false, "cloud");
    expectKey(prefs.LoginDateTime, "login_datetime", "", "cloud");
    expectKey(prefs.personal_email, "User_Email", "");
    expectKey(prefs.Player_EMail, "Email", "", "cloud");
    expectKey(prefs.User_Name, "User_Name", "Guest", "cloud");
    expectKey(prefs.GetCurrentCloudVersion, "current_cloudVersion", 0.0);
    expectKey(prefs.facebook_firstLogin, "facebook_first_login", true);
    expectKey(prefs.cloudDBValue, "clouddbvalues", "");
    expectKey(prefs.isFacebookLoggedIn, "Facebook_loggedIn", false, "achievement Facebook_loggedIn");
    expectKey(prefs.completeSyncDone, "complete_sync_done_after_install", false);
    expectKey(prefs.FBUserName, "_fb_user_name", "guest");
    expectKey(prefs.Referedby, "Referedby", "", "cloud");
    expectKey(prefs.Is_SingIn_Clicked_by_Invite, "Is_SingIn_Clicked_by_Invite", false);
    expectKey(prefs.ReferedCoins, "ReferedCoins", 0, "cloud");
    expectKey(prefs.IsReferalAchieved, "is_referal_acchieved", false, "cloud");
    expectKey(prefs.IsReferalClaimed, "referal_claimed", false, "cloud");
    expectKey(prefs.ImageShareCount, "ImageShareCount", 0);
    expectKey(prefs.ReferedFriends, "ReferedFriends", 0);
    expectKey(prefs.GoogleLoggedIn, "GoogleLoggedIn", 0);
    expectKey(prefs.LogoutDateTime, "logout_datetime", "");
    expectKey(prefs.InstallDate, "install_date", -1);
    expectKey(prefs._1stTimeFBLoginAppearance, "_1st_time_fb", false);
    expectKey(prefs.SaveFCMToken, "fcm_token", "", "cloud");
    expectKey(prefs.isSkeletonUpdatedVersion, "is_skeletonUpdatedVersion", false);
    expectKey(prefs.remoteAppVersion, "remote_app_version", 0.0);
    // This is 5.2F widened to double, which differs from 5.2 in the seventh decimal place, and
    // EXPECT_EQ allows no tolerance.
    expectKey(prefs.oldAppVersion, "old_app_version", 5.199999809265137);
    expectKey(prefs.remoteAppVersion_IOS, "remote_app_version_ios", "0.0.0");
    expectKey(prefs.have_You_Claim_VersionCoin, "version_coins", false);
    expectKey(prefs.Multiplayer_Opponent_Name, "Multiplayer_Opponent_Name", "");
    expectKey(prefs.Multiplayer_DB_Fake_User_ID, "Multiplayer_DB_Fake_User_ID", "", "cloud");
    expectKey(prefs.Multiplayer_DB_Total_coins, "Multiplayer_DB_Total_coins", 0);
    expectKey(prefs.Multiplayer_DB_Games_won, "Multiplayer_DB_Games_won", 0);
    expectKey(prefs.Multiplayer_DB_Winning_Streak, "Multiplayer_DB_Winning_Streak", 0);
    expectKey(prefs.Multiplayer_DB_Current_Streak, "Multiplayer_DB_Current_Streak", 0);
    expectKey(prefs.Multiplayer_DB_Games_Played, "Multiplayer_DB_Games_Played", 0);
    expectKey(prefs.MultiplayerPuzzleIndex, "MultiplayerPuzzleIndex", 0);
    expectKey(prefs.MUltiplayer_Session_ID, "MUltiplayer_Session_ID", 0);
    expectKey(prefs.Multiplayer_Bot_GamesPlayed, "Multiplayer_Bot_GamesPlayed", 0);
    expectKey(prefs.Multiplayer_Bot_Coins_Won, "Multiplayer_Bot_Coins_Won", 0);
    expectKey(prefs.Multiplayer_RoomID, "Multi_player_room_id", "");
    expectKey(prefs.WeeklyLBPoints, "WeeklyLBPoints", 0);
    expectKey(prefs.savedLBTime, "saved_lb_time", "");
    expectKey(prefs.serverLBSynced, "serverLBSynced", false);
}

// Defaults are worked out at the read and not when Prefs is built: both sources change here after
// the fixture is complete, and the keys follow them. Once a key has been written, the stored value
// counts, as the table shows.
TEST_F(PrefsTest, AnUnwrittenKeyFollowsTheValueBehindIt) {
    consts.DWords = 80;
    prefs.gameVersionCode.set(2.5);
    EXPECT_EQ(prefs.MWords(), 80);
    EXPECT_EQ(prefs.oldAppVersion(), 2.5);
}

TEST_F(PrefsTest, WordsFoundOnAReplayAreMarkedButNotCounted) {
    prefs.totalWordFindAdded.set(10);
    prefs.setUnlocked({0, 0, 1});
    prefs.totalWordFindAdded.add(1);
    EXPECT_EQ(prefs.totalWordFindAdded(), 10);
    EXPECT_EQ(consts.oldPoint, 10);
    EXPECT_EQ(marked["total_WordFind_added"], "11");
    EXPECT_EQ(missionTotal, 10);
}

TEST_F(PrefsTest, ACounterResetIsNoMissionProgressAndACounterNeverWraps) {
    prefs.totalHintAdded.set(0);
    // In the table a write of 2 to the same key also raises "mission Hints"; a write of 0 leaves
    // out just that signal.
    EXPECT_EQ(takeEffects(), "cloud, achievement total_Hint_added");
    prefs._xTotalCoins.set(INT_MAX - 1);
    // The plain sum would be INT_MAX + 4, which overflows an int and is undefined, so add has to
    // stop at INT_MAX.
    prefs._xTotalCoins.add(5);
    EXPECT_EQ(prefs._xTotalCoins(), INT_MAX);
}

TEST_F(PrefsTest, KeysWithEventsOfTheirOwnRaiseThemAfterTheWrite) {
    const auto note = [this](auto value) { effects.push_back(fmt::to_string(value)); };
    prefs.onSpinValueChange.connect(*this, note);
    prefs.onExtraWordUpdate.connect(*this, note);
    prefs.OnEnableFB.connect(*this, note);
    prefs.OnEnableDB.connect(*this, note);
    // This signal carries no value, so the handler reads the key and gets false only if the write
    // came first. The handler refers to the local note, so the signal must not be raised after
    // this test body ends.
    prefs.OnNotificationState.connect(*this, [&] { note(prefs.IsNotificationOn()); });

    prefs.TotalSpinFreeTurn.add(-1);
    prefs.extraProgress.set(3);
    prefs.enableFB.set(false);
    // enableDB is true by default and the signal still comes, so this write is announced although
    // the value stays the same.
    prefs.enableDB.set(true);
    prefs.IsNotificationOn.set(false);
    // The 4 is the default of 5 minus one, and it comes between the cloud mark and the
    // achievement.
    EXPECT_EQ(takeEffects(), "cloud, 4, achievement TotalSpinFreeTurn, 3, false, true, false");
}

TEST_F(PrefsTest, SomeKeysAreMarkedByReadingAndOneOnlyWhenFilled) {
    EXPECT_FALSE(prefs.isAllThemePurchased());
    EXPECT_FALSE(prefs.isNewUser());
    prefs.Referedby.set("");
    // ElementsAre must match the whole map, so this also shows that reading a false isNewUser and
    // writing an empty Referedby mark nothing.
    EXPECT_THAT(marked, ElementsAre(testing::Pair("is_all_theme_unlocked", "false")));
    prefs.setRawValue("isnewuser", true);
    EXPECT_TRUE(prefs.isNewUser());
    EXPECT_EQ(marked["isnewuser"], "true");
}

TEST_F(PrefsTest, SomeKeysChangeWhatIsWrittenOrRead) {
    // A later write to IAPRecord is appended after a bar, and the first goes in without one, which
    // is why the key also passes the table's write and read back.
    prefs.IAPRecord.set("a");
    prefs.IAPRecord.set("b");
    EXPECT_EQ(prefs.IAPRecord(), "a|b");

    prefs._12DaysBunch.set(2);
    EXPECT_EQ(marked["_12dayBunch"], "24");

    prefs.User_Name.set(" Ann ");
    // An empty e-mail is replaced by the player's name, trimmed from " Ann " to "Ann".
    prefs.Player_EMail.set("");
    EXPECT_EQ(marked["Email"], "Ann");
    // Written past the encrypted store, so the value cannot be decrypted. The read then falls back
    // to User_Name, this time with its blanks.
    plain.set("Email", "damaged");
    EXPECT_EQ(prefs.Player_EMail(), " Ann ");

    prefs.Player_ID.set("stored");
    prefs.cloudUserId = [] { return "signed-in"; };
    EXPECT_EQ(prefs.Player_ID(), "signed-in");
}

TEST_F(PrefsTest, PlainKeysAndPuzzleKeysAreStoredWhereTheyBelong) {
    prefs.CurrentSavedTheme.set("_SEA");
    // Items are joined by two bars, so the empty one in the middle leaves four in a row. The
    // trailing blank of "b " is lost, and the list read back has "b".
    prefs.SavedGameData.set({"a", "", "b "});
    prefs.AddToNumHint({1, 2, 3});
    prefs.AddToNumHint({1, 2, 3});
    prefs.SetPanWordIndexes({1, 2, 3}, {1, 256});
    prefs.SetExtraWords({1, 2, 3}, {"ab", "c"});
    prefs.SetPuzzleExtraWords({1, 2, 3}, {});

    EXPECT_EQ(plain.get("current_saved_theme"), "_SEA");
    EXPECT_EQ(plain.get("lastLevelData"), "a||||b");
    EXPECT_THAT(prefs.SavedGameData(), ElementsAre("a", "", "b"));
    EXPECT_EQ(prefs.rawValue("numhint_used_1_2_3"), PrefValue{2});
    EXPECT_EQ(encrypted.getString("pan_word_indexes_1_2_3"), "AQEAAAAAAQAA");
    // Words follow the bar with nothing between them, so "ab" and "c" become "abc", and the part
    // before the bar has to tell where each ends.
    EXPECT_EQ(encrypted.getString("extra_words_1_2_3"), "AwIB|abc");
    // This name has no underscore before the numbers, unlike extra_words_1_2_3. An empty list is
    // still stored, as a header and a bar with no text.
    EXPECT_EQ(encrypted.getString("puzzle_extra_words1_2_3"), "Aw==|");
}

TEST_F(PrefsTest, ArraysComeBackAndARefusedOneLeavesTheOld) {
    ASSERT_TRUE(PrefsArrays::SetIntArray(encrypted, "k", {3, -1}));
    // A refused array returns false and leaves the stored text alone, so "k" still holds {3, -1}
    // after both attempts.
    EXPECT_FALSE(PrefsArrays::SetIntArray(encrypted, "k", {}));
    // The bound is on one item: 256 bytes are refused here and 255 are accepted below.
    EXPECT_FALSE(PrefsArrays::SetStringArray(encrypted, "k", {"a", std::string(256, 'x')}));
    EXPECT_EQ(encrypted.getString("k"), "AQMAAAD/////");
    EXPECT_THAT(PrefsArrays::GetIntArray(encrypted, "k"), ElementsAre(3, -1));

    // An item may hold a bar itself, since the first bar in the stored text ends the header, and
    // base64 has no such character.
    const std::vector<std::string> items{"é|", "", std::string(255, 'x')};
    ASSERT_TRUE(PrefsArrays::SetStringArray(encrypted, "k", items));
    EXPECT_THAT(encrypted.getString("k"), testing::StartsWith("AwIA/w==|"));
    EXPECT_EQ(PrefsArrays::GetStringArray(encrypted, "k"), items);
}

TEST_F(PrefsTest, AMalformedArrayIsEmpty) {
    // Take "AwIB|abc", the stored form of {"ab", "c"}: one letter less, another header or a
    // missing bar makes it unusable. The getters report this as an empty array, so a caller cannot
    // tell from the result that something unreadable was stored.
    for (const char* stored : {"", "|abc", "AwIB|ab", "AQIB|abc", "AwIB", "AQEAAA==", "not base64|x"}) {
        encrypted.setString("k", stored);
        EXPECT_THAT(PrefsArrays::GetStringArray(encrypted, "k"), IsEmpty()) << stored;
        EXPECT_THAT(PrefsArrays::GetIntArray(encrypted, "k"), IsEmpty()) << stored;
    }
}

// A StoredValue that was never written starts from its default, so Change(-1) stores 3 - 1 = 2.
// The listener reads the value through Get and sees 2, which means that the signal comes after the
// change and not before it.
TEST(StoredValues, ChangeFromTheirDefaultAndAnnounceIt) {
    MemoryStore plain;
    EncryptedPreferenceStore store(plain, randomStoreSecret());
    StoredValue<int> lives(store, "lives", 3);
    const Tracked listener;
    int seen = 0;
    lives.onValueChanged.connect(listener, [&] { seen = lives.Get(); });
    lives.Change(-1);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(store.getInt("lives"), 2);
}

}  // namespace
}  // namespace quorbly
