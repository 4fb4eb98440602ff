#include "cloud/cloud_fixture.h"

namespace quorbly {
namespace {

class GuestTest : public CloudScenario {
protected:
    std::string guestId() { return prefs().Multiplayer_DB_Fake_User_ID(); }
    std::string statisticsPath() { return "multiplayer_progress/" + guestId(); }
};

TEST_F(GuestTest, TheFirstSyncGetsAGuestIdAndTheSecondCompletesTheInitialisation) {
    prefs().Multiplayer_DB_Games_Played.set(3);
    arriveHome();
    cloud().SaveMultiplayerPVPData();
    settle();
    EXPECT_EQ(guestId(), "");

    sync();
    EXPECT_THAT(guestId(), testing::MatchesRegex("Guest_[0-9a-f]+"));
    EXPECT_EQ(stored(statisticsPath()),
              Json({{"t_c", 0}, {"w_s", 0}, {"c_s", 0}, {"g_p", 3}, {"g_w", 0}, {"b_p", 0}, {"b_c", 0}}));
    EXPECT_FALSE(cloud().isCloudReady());

    sync();
    EXPECT_TRUE(cloud().isCloudReady());
    EXPECT_EQ(cloud().deviceID(), game().device().deviceId());
    EXPECT_THAT(prefs().LoginDateTime(), testing::StartsWith("2026-12-23,10:00:"));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(GuestTest, AGuestIdThatCouldNotBeFetchedIsAskedForInTheNextRun) {
    arriveHome();
    failRequestsWith("GenerateUserId");
    sync();
    EXPECT_EQ(guestId(), "");
    restart();
    sync();
    EXPECT_NE(guestId(), "");
}

TEST_F(GuestTest, ASyncKeepsTheMatchesPlayedSinceTheLastOne) {
    arriveHome();
    sync();
    restart();
    prefs().Multiplayer_DB_Games_Played.set(2);
    prefs().Multiplayer_DB_Games_won.set(1);
    sync();
    EXPECT_EQ(prefs().Multiplayer_DB_Games_won(), 1);
    EXPECT_EQ(stored(statisticsPath() + "/g_p"), 2);
}

TEST_F(GuestTest, FetchedStatisticsApplyUpToTheFirstMissingField) {
    arriveHome();
    sync();
    server.putRecord(statisticsPath(), {{"t_c", 800}, {"w_s", 2}, {"c_s", 1}, {"g_p", 5}, {"b_p", 4}});
    cloud().FetchMultiplayerData();
    settle();
    EXPECT_EQ(prefs().Multiplayer_DB_Total_coins(), 800);
    EXPECT_EQ(prefs().Multiplayer_DB_Games_Played(), 5);
    EXPECT_EQ(prefs().Multiplayer_Bot_GamesPlayed(), 0);
}

}  // namespace
}  // namespace quorbly
