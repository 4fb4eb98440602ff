/*
 * Checks when the weekend and month-end challenges run, then plays one from offer to payment. The
 * rule test feeds fixed local times to challengeAt(); the others start the game on a Saturday
 * morning, so that a weekend challenge is running. Wins are counted directly instead of by solving
 * puzzles, and moving the clock ends the weekend.
 */
#include "features/challenge/season_rules.h"
#include "monetization/ads/ad_manager.h"
#include "player/scenario.h"
#include "state/time/time_text.h"

namespace quorbly {
namespace {

// The text must be a valid date and time, as value() throws on an empty result.
LocalTime at(std::string_view text) {
    return LocalTime{parseDateTime(text).value()};
}

TEST(SeasonRules, TheChallengeFollowsTheWeekAndTheMonth) {
    // The weekend opens just after Friday 18:00 and closes with Sunday. The 3 passed below is the
    // number of closing days of a month, so December's begin on the 29th. They win over a weekend,
    // as on Sunday 31 January 2027. In the leap year 2028 they begin on 27 February, which leaves
    // the 26th to the weekend.
    const std::pair<const char*, int> cases[] = {
        {"2026-12-18 18:00:00", kNoChallenge},       {"2026-12-18 18:00:01", kWeekendChallenge},
        {"2026-12-20 23:59:59", kWeekendChallenge},  {"2026-12-21 00:00:00", kNoChallenge},
        {"2026-12-28 23:59:59", kNoChallenge},       {"2026-12-29 00:00:00", kMonthEndChallenge},
        {"2027-01-31 12:00:00", kMonthEndChallenge}, {"2027-02-26 09:00:00", kMonthEndChallenge},
        {"2028-02-26 09:00:00", kWeekendChallenge},
    };
    for (const auto& [time, expected] : cases) EXPECT_EQ(challengeAt(at(time), 3), expected) << time;
}

struct ChallengeTest : Scenario {
    ChallengeTest() {
        // The time has to be set before arriveHome() starts the game.
        options.now = at("2026-12-19 10:00:00");
        hasReached({0, 1, 0});
        arriveHome();
    }
};

TEST_F(ChallengeTest, ItOffersItselfOnceAfterAFewPuzzlesAndNeverToATopPlayer) {
    const auto offered = [&] {
        CUtils::ShowSeasonalDialog(ctx());
        // The dialog is closed again on success, so that the next call does not mistake it for a
        // new offer.
        if (game().dialog().empty()) return false;
        tap("btnCross");
        return true;
    };
    ctx().consts.GameSession = Const::SeasonalDialog_AppearOn - 1;
    EXPECT_FALSE(offered());
    ++ctx().consts.GameSession;
    prefs().AreYouZovediriz.set(true);
    EXPECT_FALSE(offered());
    prefs().AreYouZovediriz.set(false);
    EXPECT_TRUE(offered());
    EXPECT_FALSE(offered());
}

TEST_F(ChallengeTest, PlayLeadsToThePlayersOwnPuzzleAlsoAfterACancelledSearch) {
    ctx().consts.MULTIPLAYER_CLICK = true;
    game().open(DialogType::Seasonal);
    tap("ButtonPlay");
    waitForScene("Main");
    EXPECT_FALSE(ctx().consts.MULTIPLAYER_CLICK);
}

TEST_F(ChallengeTest, AnAcceptedChallengeCountsPaysOnceAndEndsWithItsWeekend) {
    // A count left from earlier must not carry over: the dialog starts at 0/15.
    prefs().seasonMissionCounter.set(9);
    game().open(DialogType::Seasonal);
    game().wait(0.5);
    EXPECT_TRUE(sees("0/15"));
    tap("ButtonPlay");
    waitForScene("Main");
    // Two wins more than the goal, to show that the counter stops at 15.
    for (int win = 0; win < 17; ++win) countSeasonalWin(ctx());
    EXPECT_EQ(prefs().seasonMissionCounter(), 15);

    const int coins = game().coins();
    const int spins = prefs().TotalSpinFreeTurn();
    restart();
    game().open(DialogType::Seasonal);
    tap("ButtonClaim");
    // The offer to double may or may not come up first, depending on the state of the ads; the
    // direct claim keeps the reward at the plain 150 coins.
    if (game().dialog() == "_2XCoinCommon") tap("btnDirectClaim");
    waitForDialog("Gift");
    tap("btnClaim");
    game().wait(3);
    EXPECT_EQ(game().coins(), coins + 150);
    EXPECT_EQ(prefs().TotalSpinFreeTurn(), spins + 2);
    // A win after the payment no longer counts, so the same weekend cannot be claimed again.
    countSeasonalWin(ctx());
    EXPECT_EQ(prefs().seasonMissionCounter(), 0);

    // From Saturday 10:00 to Monday, past the end of the weekend.
    game().clock().advance(std::chrono::days{2});
    CUtils::GetSeasonalChallenge(ctx());
    EXPECT_FALSE(prefs().isSeasonableMissionActive() || prefs().isSeasonMissionAchive());
    EXPECT_GE(timesSent({"season_challenge", "claimed", "Weekend Challenge"}), 1);
}

TEST_F(ChallengeTest, AConfigurationWithoutChallengesRunsNone) {
    ctx().consts.season_Missions.clear();
    CUtils::GetSeasonalChallenge(ctx());
    EXPECT_EQ(ctx().consts.SeasonMissionIndex, kNoChallenge);
}

}  // namespace
}  // namespace quorbly
