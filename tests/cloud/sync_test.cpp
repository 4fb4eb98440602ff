#include "cloud/cloud_fixture.h"

namespace quorbly {
namespace {

using SyncTest = CloudScenario;

TEST_F(SyncTest, QuittingMergesTheLatestChangesIntoTheRecord) {
    const std::string path = arriveSignedIn();
    server.putRecord(path, {{"9|lbp", 7}, {"9|sfc", 1}});
    prefs().ShuffleCount.set(2);
    prefs().ShuffleCount.set(3);
    setCoins(640);
    quit();

    Json record = stored(path);
    EXPECT_EQ(record["9|sfc"], 3);
    EXPECT_EQ(record["9|cn"], 640);
    EXPECT_EQ(record["9|lbp"], 7);
    EXPECT_EQ(record["3|old"], false);
}

TEST_F(SyncTest, AWinSavesOnlyOnTheFrontierAndTheTenthAchievesAReferral) {
    const std::string path = arriveSignedIn();
    prefs().Referedby.set("a friend");
    prefs().WordNumber.set(9);
    prefs().setUnlocked({0, 1, 0});
    ctx().events.win();
    settle();
    EXPECT_EQ(stored(path), nullptr);
    EXPECT_FALSE(prefs().IsReferalAchieved());

    prefs().WordNumber.set(10);
    prefs().setActive({0, 1, 0});
    ctx().events.win();
    settle();
    EXPECT_EQ(stored(path + "/3|israh"), true);
}

TEST_F(SyncTest, ABalanceChangeCountsAsAWinOnlyForTheRewardsOfSigningInAndOfNewLevelsAndCategories) {
    arriveHome();
    prefs().Referedby.set("a friend");
    prefs().WordNumber.set(10);
    for (const auto& [reward, counts] : {std::pair{"Welcome", false},
                                         {Const::FB2xLoginHeader, true},
                                         {Const::CategoryUpLabel, true},
                                         {Const::LevelUpLable, true}}) {
        prefs().IsReferalAchieved.set(false);
        ctx().consts._2xheader = reward;
        cloud().OnBallanceChanged();
        EXPECT_EQ(prefs().IsReferalAchieved(), counts) << reward;
    }
}

TEST_F(SyncTest, ARestoreReplacesTheProgressAndTheNextSaveDoesNotUndoIt) {
    const std::string path = arriveSignedIn();
    prefs().WordNumber.set(2);
    setCoins(30);
    server.putRecord(path, {{"9|wn", 14}, {"9|cn", 950}, {"9|usw", 1}, {"9|tha", 6}, {"18|n", "Ada"}});
    sync();
    ASSERT_EQ(game().dialog(), "retrieveData");
    EXPECT_THAT(game().texts(), testing::IsSupersetOf({"2", "30", "14", "950"}));
    EXPECT_EQ(prefs().User_Name(), "Ada");

    int announced = 0;
    prefs().RefreshAchievementsValue.connect(ctx(), [&](std::string_view, const PrefValue&) { ++announced; });
    tap("btnLoad");
    EXPECT_TRUE(sees("Set Progress"));
    game().wait(1.5);
    EXPECT_FALSE(sees("Set Progress"));
    EXPECT_TRUE(sees("950"));
    EXPECT_EQ(prefs().active(), (Position{0, 1, 0}));
    EXPECT_EQ(prefs().totalHintAdded(), 6);
    EXPECT_EQ(announced, 0);

    quit();
    EXPECT_EQ(stored(path + "/9|wn"), 14);
    EXPECT_EQ(stored(path + "/9|cn"), 950);
}

TEST_F(SyncTest, ARecordWithOneUnreadableFieldRestoresNothing) {
    server.putRecord(arriveSignedIn(), {{"9|wn", 14}, {"9|wdc", 9}, {"9|ddi", "nine"}});
    sync();
    EXPECT_TRUE(sees("-1")) << "the record has no coins";
    tap("btnLoad");
    game().wait(1);
    EXPECT_EQ(prefs().WordNumber(), 0);
    EXPECT_NE(prefs().todays_Word_Counter(), 9);
    EXPECT_FALSE(sees("Set Progress"));
    EXPECT_TRUE(sees("Failed to sync."));
}

TEST_F(SyncTest, LaterSyncsReadOnlyTheWordCounterUntilTheCloudIsAhead) {
    const std::string path = arriveSignedIn();
    prefs().WordNumber.set(5);
    server.putRecord(path, {{"9|wn", 5}});
    sync();
    EXPECT_TRUE(sees("No Updates to Sync"));
    game().wait(3);

    server.putRecord(path, {{"9|wn", 5}, {"18|n", "Ada"}});
    sync();
    EXPECT_TRUE(sees("No Updates to Sync"));
    EXPECT_NE(prefs().User_Name(), "Ada");
    game().wait(3);

    server.putRecord(path, {{"18|n", "Ada"}});
    sync();
    EXPECT_TRUE(sees("Failed to sync."));

    server.putRecord(path, {{"9|wn", 6}});
    sync();
    EXPECT_EQ(game().dialog(), "retrieveData");
    game().back();
    EXPECT_NE(game().dialog(), "retrieveData");
    game().wait(1);
    EXPECT_EQ(prefs().WordNumber(), 5);
}

TEST_F(SyncTest, AFailedFetchClosesTheRequestSoThatTheNextSyncWorks) {
    server.putRecord(arriveSignedIn(), {{"9|wn", 1}});
    failRequestsWith("user_progress");
    sync();
    EXPECT_FALSE(prefs().completeSyncDone());
    game().connection().conditions().fails = {};
    sync();
    EXPECT_EQ(game().dialog(), "retrieveData");
}

TEST_F(SyncTest, SigningInOnASecondDeviceBringsTheGuestIdAndTheStatistics) {
    prefs().Multiplayer_DB_Games_Played.set(4);
    arriveSignedIn();
    const std::string guestId = prefs().Multiplayer_DB_Fake_User_ID();
    prefs().WordNumber.set(8);
    quit();

    Player tablet;
    join(tablet);
    tablet.arriveHome();
    tablet.find<UserController>()->InitAuth().SignInFacebook(kToken);
    tablet.waitForDialog("retrieveData");
    tablet.game().wait(0.3);
    EXPECT_EQ(tablet.prefs().User_Name(), "Guest_" + tablet.prefs().Player_ID().substr(0, 6));
    EXPECT_EQ(tablet.prefs().Multiplayer_DB_Fake_User_ID(), guestId);
    EXPECT_EQ(tablet.prefs().Multiplayer_DB_Games_Played(), 4);
}

}  // namespace
}  // namespace quorbly
