/*
 * Checks the missions from a rising counter to the paid claim. The rule test covers the arithmetic
 * of targets. The others set the counters in the preferences, let the game notice them, and claim
 * through the dialog with or without a video, comparing coins, the list of waiting missions and
 * the next target.
 */
#include "features/missions/mission_actions.h"
#include "features/missions/mission_rules.h"
#include "features/missions/missions_dialog.h"
#include "monetization/ads/ad_manager.h"
#include "player/scenario.h"

namespace quorbly {
namespace {

TEST(MissionRules, AClaimPaysEveryStepPassedAndMovesTheTargetPastTheCounter) {
    // The expected values are whether a claim is due, the coins and the next target. With target
    // 50, step 50 and counter 170 the targets 50, 100 and 150 are passed, so 3 x 10 coins are paid
    // and the next target is 200. A step or target of 0 gives no claim and leaves the target
    // alone.
    const struct {
        int target, step, counter;
        MissionClaim expected;
    } cases[] = {
        {50, 50, 49, {false, 10, 50}},  {50, 50, 50, {true, 10, 100}}, {50, 50, 99, {true, 10, 100}},
        {50, 50, 170, {true, 30, 200}}, {50, 0, 170, {false, 10, 50}}, {0, 50, 170, {false, 10, 0}},
    };
    for (const auto& [target, step, counter, expected] : cases) {
        EXPECT_EQ(GetNextTarget(target, step, counter, 10), expected) << target << ' ' << step << ' ' << counter;
    }
}

struct MissionsTest : Scenario {
    MissionsTest() { hasReached({0, 1, 0}); }
    std::string listed() { return CUtils::GetMissionNotification(ctx()); }
    void openMissions() {
        game().open(DialogType::Mission);
        game().wait(1);
    }
};

TEST_F(MissionsTest, AReachedTargetIsAnnouncedAndListedOnce) {
    startPuzzle();
    prefs().totalExtraAdded.set(25);
    game().wait(0.5);
    EXPECT_TRUE(sees("Mission Achieved! Found 25 Hidden Words"));
    // Lets the first message go away, since otherwise the check after the next word would still
    // find it.
    game().wait(3);

    prefs().totalExtraAdded.set(26);
    game().wait(0.5);
    EXPECT_FALSE(sees("Mission Achieved! Found 25 Hidden Words"));

    openMissions();
    // A target reached while the missions are open is not announced, but it still joins the list.
    prefs().totalWordFindAdded.set(50);
    game().wait(0.5);
    EXPECT_FALSE(sees("Mission Achieved! Found 50 Words"));
    EXPECT_EQ(listed(), "Hidden_Words|Words|");
    EXPECT_EQ(ctx().consts.missionActiveCount, 2);
}

TEST_F(MissionsTest, AClaimPaysOnceAndLeavesTheOtherMissionsWaiting) {
    prefs().totalWordFindAdded.set(170);
    prefs().totalExtraAdded.set(25);
    arriveHome();
    // Being offline keeps a video from turning the claim into an offer to double it.
    game().setOnline(false);
    const int coins = game().coins();
    openMissions();
    // Loading the rows a second time must not add to the sum: 50 for the words and 25 for the
    // hidden words stay 75.
    find<Achivements>()->RefrenceMission();
    EXPECT_EQ(ctx().consts.UnClaimedCoin, 75);

    // A word found since the rows were loaded is not lost to the claim.
    prefs().totalWordFindAdded.set(171);
    // The position is kept because the button may be gone after the first tap. The second press
    // goes to the same spot and must not pay again.
    const Vec2 claim = find<Achivements>()->node().get("btnCoin").worldPosition();
    for (int taps = 0; taps < 2; ++taps) {
        game().press(claim);
        game().release();
    }
    game().wait(2);
    EXPECT_EQ(game().coins(), coins + 50);
    EXPECT_TRUE(sees("171/250"));
    EXPECT_EQ(listed(), "Hidden_Words|");
    EXPECT_EQ(ctx().consts.UnClaimedCoin, 25);
    EXPECT_EQ(prefs().MissionCoins(), 50);
    EXPECT_GE(timesSent({"activity", "missions", "Words"}), 1);
    EXPECT_GE(timesSent({"activity", "event", "missionclaim"}), 1);
}

TEST_F(MissionsTest, WithAVideoReadyTheClaimIsOfferedDoubledAndReturnsToTheMissions) {
    prefs().totalHintAdded.set(10);
    arriveHome();
    waitUntil([&] { return isRewardedVideoReady(ctx()); });
    const int coins = game().coins();
    openMissions();
    // Row 6 is the hint mission. Its plain reward is 50, so the doubled claim pays 100, and its
    // target moves on to 20.
    tap("btnCoin", 6);
    tap("btnWatchAd");
    tap("sheetConfirm");
    waitForDialog("Coin2X");
    tap("btnClaim");
    waitForDialog("Mission");
    EXPECT_EQ(game().coins(), coins + 100);
    EXPECT_EQ(prefs().MissionCoins(), 100);
    EXPECT_EQ(prefs().MHints(), 20);
}

TEST_F(MissionsTest, AClaimThatWaitsToBeDoubledSurvivesAKill) {
    prefs().totalHintAdded.set(10);
    arriveHome();
    waitForVideoReady();
    const int coins = game().coins();
    openMissions();
    tap("btnCoin", 6);
    waitForDialog("_2XCoinCommon");
    game().wait(0.5);
    // The game ends while the offer to double is still open and nothing has been paid. The next
    // start pays the plain 50, so the reward must be stored before the offer appears.
    kill();
    arriveHome();
    game().wait(1.5);
    EXPECT_EQ(game().coins(), coins + 50);
}

TEST_F(MissionsTest, TargetsOfOldVersionsStartOverOnce) {
    arriveHome();
    ctx().remoteVar.LastinstalledVersion = "2.6";
    for (const int expected : {50, 900}) {
        // The old target is put back in each round: the first opening resets it to 50, the second
        // leaves the 900 alone, which shows that the reset runs once.
        prefs().MWords.set(900);
        openMissions();
        EXPECT_EQ(prefs().MWords(), expected);
        tap("btnCross");
    }
}

}  // namespace
}  // namespace quorbly
