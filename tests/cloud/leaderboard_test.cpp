#include "cloud/cloud_fixture.h"
#include "framework/dialogs/dialog_controller.h"
#include "online/leaderboard/custom_leaderboard_dialog.h"
#include "online/leaderboard/lb_item.h"
#include "online/leaderboard/lb_result_dialog.h"
#include "online/leaderboard/leaderboard_controller.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {
namespace {

using namespace std::chrono_literals;

class LeaderboardTest : public CloudScenario {
protected:
    LeaderboardTest() {
        arriveSignedIn();
        prefs().enableLB.set(true);
        prefs().User_Name.set("Ada Quill");
    }

    LeaderboardController& leaderboard() { return game().engine().instance<LeaderboardController>(); }

    /// The first has 100 points, and each of the others 100 more than the one before.
    void seedRivals(int count) {
        for (int i = 1; i <= count; ++i) {
            const UserScore rival{fmt::format("id{}", i), fmt::format("Rival{} Smith", i), "", i * 100};
            server.putRecord("weekly_leaderboard/" + rival.UserID, rival.toRecord());
        }
    }

    void score(int points) {
        prefs().WeeklyLBPoints.set(points);
        leaderboard().SaveLeaderboard();
        settle();
    }

    Node& open(const char* path) {
        Node& dialog = dialogs(ctx()).ShowDialog(path, DialogShow::REPLACE_CURRENT)->node();
        game().wait(0.6);
        return dialog;
    }

    static std::vector<std::string> rowsOf(Node& list) {
        std::vector<std::string> rows;
        for (LB_Item* item : list.all<LB_Item>()) {
            const auto text = [&](const char* id) { return item->node().get<Text>(id).text(); };
            const bool own = item->node().get("background").activeSelf();
            rows.push_back(fmt::format("{} {} {}{}", text("rank"), text("name"), text("points"), own ? " (own)" : ""));
        }
        return rows;
    }
};

TEST(LeaderboardRules, TheBetterOfTwoScoresOfOneUserStays) {
    const auto ranking = rankScores({{"a", "A", "", 5}, {"b", "B", "", 7}, {"a", "A", "", 9}});
    ASSERT_EQ(ranking.size(), 2U);
    EXPECT_EQ(ranking[0].entry.Score, 9);
    EXPECT_EQ(ranking[1].rank, 2);
}

TEST(LeaderboardRules, TheCountdownDropsTheDaysAndStopsAtZero) {
    EXPECT_EQ(weekCountdownText(51h + 4min + 5s), "2d 03h 04m 05s");
    EXPECT_EQ(weekCountdownText(24h - 1s), "23h 59m 59s");
    EXPECT_EQ(weekCountdownText(-3s), "00h 00m 00s");
}

TEST(LeaderboardRules, MalformedAnswersHoldNothing) {
    for (const char* json : {"", "[1", "7", R"({"Ranks": null, "lbResult": "x"})", R"([{"username": "A"}, 3])"}) {
        EXPECT_THAT(parseFriendsScores(json), testing::IsEmpty()) << json;
        EXPECT_THAT(parseRewardInfo(json).Ranks, testing::IsEmpty()) << json;
        EXPECT_FALSE(parseRewardList(json).lbResult) << json;
    }
}

TEST_F(LeaderboardTest, PointsLastOnlyThroughTheirWeek) {
    struct Case {
        const char* savedEnd;
        bool offline;
        int points;
        bool counting;
    };
    for (const Case& each : {Case{"2026-12-28,00:00:00", true, 50, true}, Case{"2026-12-21,00:00:00", true, 0, false},
                             Case{"2027-01-04,00:00:00", true, 0, false}, Case{"", true, 50, true},
                             Case{"2026-12-21,00:00:00", false, 50, true}}) {
        prefs().savedLBTime.set(each.savedEnd);
        ctx().consts.OfflineLB = each.offline;
        prefs().WeeklyLBPoints.set(50);
        prefs().serverLBSynced.set(each.offline);
        leaderboard().Initialize();
        EXPECT_EQ(prefs().WeeklyLBPoints(), each.points) << each.savedEnd;
        EXPECT_EQ(prefs().serverLBSynced(), each.counting) << each.savedEnd;
        settle();
        EXPECT_TRUE(prefs().serverLBSynced());
        EXPECT_EQ(prefs().savedLBTime(), "2026-12-28,00:00:00");
    }
}

TEST_F(LeaderboardTest, APlayerAmongTheBestStandsInTheList) {
    seedRivals(2);
    server.putRecord("weekly_leaderboard/nameless", {{"user_id", "nameless"}, {"score", 999}});
    score(150);
    Node& dialog = open(CustomLeaderboardDialog::kTemplate);
    EXPECT_THAT(rowsOf(dialog), testing::ElementsAre("#1 Rival2 200", "#2 Ada 150 (own)", "#3 Rival1 100"));
    EXPECT_THAT(game().texts(), testing::IsSupersetOf({"1000", "4-10", "level : 0"}));
    EXPECT_THAT(dialog.get<Text>("txtClock").text(), testing::StartsWith("4d 13h 59m"));
    EXPECT_GE(timesSent({"activity", "event", "leaderboardclick"}), 1);
}

TEST_F(LeaderboardTest, APlayerOutsideTheBestIsPinnedOnceWithTheServersRank) {
    seedRivals(25);
    score(250);
    Node& board = open(CustomLeaderboardDialog::kTemplate).get("globalBoard");
    EXPECT_THAT(rowsOf(board.get("rows")), testing::SizeIs(20));
    EXPECT_THAT(rowsOf(board.get("pinned")), testing::ElementsAre("#24 Ada 250 (own)"));
}

TEST_F(LeaderboardTest, TheFriendsTabShowsTheFriendsScores) {
    seedRivals(2);
    prefs().facebookUserID.set("not/an/id");
    score(10);
    failRequestsWith("/picture");
    auto& dialog = open(CustomLeaderboardDialog::kTemplate).as<CustomLeaderboardDialog>();
    leaderboard().GetFriendsLBScore({"not/an/id"},
                                    {dialog, [&](const std::string& json) { dialog.onFBSuccess(json); }});
    tap("tabFriends");
    settle();
    EXPECT_TRUE(sees("Ada"));
    EXPECT_FALSE(sees("Rival1"));
    EXPECT_EQ(timesSent({"activity", "event", "weekly_lb"}), 1);
}

TEST_F(LeaderboardTest, AFailedFetchClosesTheDialogWithAToast) {
    seedRivals(2);
    for (const char* failing : {"weekly_leaderboard", "lb_endtime", "GetMyRank"}) {
        failRequestsWith(failing);
        open(CustomLeaderboardDialog::kTemplate);
        EXPECT_EQ(game().dialog(), "") << failing;
        EXPECT_TRUE(sees("No Internet Connection")) << failing;
        game().wait(2);
    }
}

TEST_F(LeaderboardTest, LastWeeksRewardIsPaidOnce) {
    seedRivals(1);
    score(50);
    setCoins(0);
    serverClock.advance(std::chrono::days{7});
    const auto openResult = [&] {
        leaderboard().GetLBRewards({ctx(), [&](const std::string& json) { leaderboard().LBRewardJson = json; }});
        settle();
        open(LBResultDialog::kTemplate);
    };
    openResult();
    EXPECT_TRUE(sees("#2"));
    tap("btnCollect");
    waitUntil([&] { return game().coins() == 600; });
    EXPECT_EQ(timesSent({"lb_reward_claim", "rank", "2"}), 1);

    openResult();
    EXPECT_NE(game().dialog(), "Result");
}

}  // namespace
}  // namespace quorbly
