/*
 * Checks what follows a solved puzzle. Win is first tested alone, for the next position and the
 * heading, and then the panel is played in the running game with its claims, videos, level dialogs
 * and finale. A win shows first as a change of the active position, which the helpers wait for,
 * while the unlocked frontier is recorded later or when the app quits. Several tests depend on
 * that gap.
 */
#include "gameplay/win/advance.h"
#include "platform/engine/widgets/image.h"
#include "player/scenario.h"

namespace quorbly {
namespace {

TEST(Win, LeadsToTheNextPuzzleLevelOrCategory) {
    struct Case {
        Position won;
        bool frontier;
        bool completedEverything;
        Position next;
        std::string heading;
    };
    // With 5 puzzles in a level and 2 levels in a category, {3, 0, 4} ends a level and {3, 1, 4}
    // ends the category. Only a replay with everything completed starts the same category over,
    // and a puzzle number past the end, such as 99, counts as the last.
    for (const Case& each : {
             Case{{3, 0, 0}, true, false, {3, 0, 1}, "Word Up !"},
             Case{{3, 1, 3}, true, false, {3, 1, 4}, "Word Up !"},
             Case{{3, 0, 4}, true, false, {3, 1, 0}, "Level Up !"},
             Case{{3, 1, 4}, true, false, {4, 0, 0}, "World Up !"},
             Case{{3, 1, 4}, false, false, {4, 0, 0}, "World Up !"},
             Case{{3, 1, 4}, false, true, {3, 0, 0}, "World Up !"},
             Case{{3, 1, 4}, true, true, {4, 0, 0}, "World Up !"},
             Case{{3, 0, 99}, true, false, {3, 1, 0}, "Level Up !"},
         }) {
        const Win win{.won = each.won, .puzzlesInLevel = 5, .levelsInCategory = 2, .isLastLevel = each.frontier};
        EXPECT_EQ(win.next(each.completedEverything), each.next) << each.heading;
        EXPECT_EQ(win.heading(), each.heading);
    }
}

// Positions count from zero, so kEndOfLevel is the fourth puzzle of a level of four.
constexpr Position kMidLevel{0, 0, 2};
constexpr Position kEndOfLevel{0, 0, 3};
constexpr Position kEndOfCategory{0, 3, 5};
constexpr Position kEndOfGame{15, 7, 24};

struct WinPanel : Scenario {
    /// Answers in the frame in which the panel starts.
    void winAt(Position frontier) {
        hasReached(frontier);
        startPuzzle();
        // Done before the win, so that the panel starts with a video already loaded.
        waitForVideoReady();
        win();
    }
    void win() {
        const Position before = prefs().active();
        solvePuzzle();
        // Solving returns as soon as the last word is seen, which is before the position moves on.
        waitUntil([&] { return prefs().active() != before; });
    }
    void waitForNextPuzzle() {
        // The solved board has all its words in found, so an empty list marks the new one.
        waitPastAds([&] { return game().puzzle()->ready && game().puzzle()->found.empty(); });
    }
    // Starts the frontier puzzle first, then changes the active position under it, so that going
    // back opens the list of the level to replay.
    void replay(Position puzzle) {
        startPuzzle();
        prefs().setActive(puzzle);
        game().back();
        waitForScene("SelectLevel");
        tap("OnButtonClick", puzzle.puzzle);
        win();
    }
};

TEST_F(WinPanel, WaitsForItsClaimAndThenBuildsTheNextPuzzleInPlace) {
    winAt(kMidLevel);
    const int coins = game().coins();
    game().wait(10);
    // Neither ten seconds nor the back button may dismiss a panel whose reward is unclaimed.
    game().back();
    game().wait(1);
    EXPECT_TRUE(sees("Word Up !"));
    EXPECT_TRUE(sees("Claim x10"));
    EXPECT_EQ(prefs().unlocked(), kEndOfLevel);
    // The game state still names the puzzle that was won, while the frontier is already the one
    // after it.
    EXPECT_EQ(prefs().GameState(), "0|0|2");

    tap("claimButton");
    waitForNextPuzzle();
    EXPECT_EQ(game().coins(), coins + ctx().consts.WORD_COIN);
    EXPECT_EQ(game().puzzle()->letters, "MAFR");
    EXPECT_EQ(timesSent({"words", "selected", "3"}), 1);
}

TEST_F(WinPanel, TheHeaderDoesNotLeadAwayFromASolvedBoard) {
    hasReached(kMidLevel);
    startPuzzle();
    solvePuzzle();
    waitUntil([&] { return ctx().consts.Is_WinDialogOpen; });
    tap("JumpToCategoty");
    game().wait(3);
    EXPECT_TRUE(sees("Word Up !"));
}

TEST_F(WinPanel, AVideoMultipliesTheRewardAndEnoughPlainClaimsRaiseTheOffer) {
    winAt(kMidLevel);
    Const& consts = ctx().consts;
    // Puts the count of plain claims at its threshold, which raises the offer from x10 to x20.
    // Taking the video sets the count back to 0.
    consts.currentUnclaimedCount = consts.UnclaimedBonusCounter;
    const int coins = game().coins();
    waitUntil([&] { return sees("Claim x20"); });
    tap("claimButtonx10");
    watchVideo();
    waitForNextPuzzle();
    EXPECT_EQ(game().coins(), coins + 20 * consts.WORD_COIN);
    EXPECT_EQ(consts.currentUnclaimedCount, 0);
}

TEST_F(WinPanel, AnUnfinishedVideoLeavesThePlainClaimWhichSurvivesQuitting) {
    winAt(kMidLevel);
    const int coins = game().coins() + ctx().consts.WORD_COIN;
    tap("claimButtonx10");
    closeAd();
    tap("claimButton");
    // Follows the claim directly, so the coins must be stored even if they have not yet been shown
    // arriving.
    restart();
    EXPECT_EQ(game().coins(), coins);
}

TEST_F(WinPanel, AWinIsRecordedOnceWheneverTheAppQuits) {
    // Quits right after the win, a little later and well after it. The level count is read once
    // the win has begun, and must have risen by exactly one each time, whether the record was made
    // by the panel or by quitting.
    for (const double seconds : {0.0, 2.0, 5.0}) {
        winAt(kEndOfCategory);
        const int levels = prefs().TotalUnlockedLevelAdded();
        game().wait(seconds);
        quit();
        EXPECT_EQ(prefs().unlocked(), (Position{1, 0, 0})) << seconds;
        EXPECT_EQ(prefs().TotalUnlockedLevelAdded(), levels + 1) << seconds;
        EXPECT_EQ(prefs().SolvedWords(), "") << seconds;
    }
}

TEST_F(WinPanel, AKillBeforeTheRecordLeavesAFrontierThatSkipsNothing) {
    winAt(kEndOfCategory);
    game().wait(2);
    // Unlike quit, this gives the game no chance to store the win, so the player has to solve the
    // last puzzle again and no level is skipped.
    kill();
    EXPECT_EQ(prefs().unlocked(), kEndOfCategory);
}

TEST_F(WinPanel, AReplayPaysNothingAndMovesOnByItself) {
    const Position frontier{1, 0, 0};
    hasReached(frontier);
    int wins = 0;
    ctx().events.win.connect(ctx(), [&] { ++wins; });
    replay(kEndOfLevel);
    const int coins = game().coins();
    // The banner still stands after 3.6 seconds and is gone 0.2 seconds later, with no button
    // tapped.
    game().wait(3.6);
    EXPECT_TRUE(sees("Winner"));
    EXPECT_FALSE(game().canTap("claimButton"));
    game().wait(0.2);
    EXPECT_FALSE(sees("Winner"));

    waitForNextPuzzle();
    EXPECT_EQ(prefs().active(), (Position{0, 1, 0}));
    EXPECT_EQ(prefs().unlocked(), frontier);
    EXPECT_EQ(game().coins(), coins);
    EXPECT_EQ(wins, 1);
}

// A replayed level further on than the frontier's level number, in an earlier category, is still partly solved.
TEST_F(WinPanel, AReplayFillsItsBarByItsShareOfTheLevelWhereverTheFrontierIs) {
    // Level 2 of the replay is beyond level 0 of the frontier, though its category is earlier.
    // Puzzle index 3 is the fourth of five, so the bar stands at 0.8.
    hasReached({1, 0, 5});
    replay({0, 2, 3});
    game().wait(3.6);
    EXPECT_TRUE(sees("4/5"));
    EXPECT_FLOAT_EQ(game().engine().stage().sceneRoot().get<Image>("imgProgressBar").fillAmount(), 0.8F);
}

TEST_F(WinPanel, TheLevelRewardIsPaidPlainlyOrDoubledNeverBoth) {
    winAt(kEndOfLevel);
    waitForDialog("LevelUp");
    const int reward = ctx().consts.Level_Completion_Coins;
    int coins = game().coins();
    // Going back must not lose the reward, and the second tap on the claim must not pay it twice.
    game().back();
    tap("btnClaim");
    tap("btnClaim");
    EXPECT_FALSE(game().canTap("btnWatchAd"));
    waitForScene("SelectWorld");
    EXPECT_EQ(game().coins(), coins + reward);

    quit();
    // Puzzle 7 is the last of eight, so this win ends a level as well, now within a category.
    winAt({1, 0, 7});
    waitForDialog("LevelUp");
    coins = game().coins();
    tap("btnWatchAd");
    watchVideo();
    waitForDialog("Coin2X");
    tap("btnClaim");
    waitForNextPuzzle();
    EXPECT_EQ(game().coins(), coins + 2 * reward);
    EXPECT_EQ(prefs().active(), (Position{1, 1, 0}));
}

TEST_F(WinPanel, TheLastCategoryEndsInTheFinale) {
    winAt(kEndOfGame);
    waitForDialog("Zovediriz");
    // The frontier moves one category past the last, which is 15, while the active position
    // returns to the very first puzzle.
    EXPECT_EQ(prefs().unlocked(), (Position{16, 0, 0}));
    EXPECT_EQ(prefs().active(), Position{});

    tap("btnClose");
    waitForScene("SelectWorld");
    waitUntil([&] { return !prefs().HaveYouCompleteCategory(); });
    game().wait(2);
    EXPECT_TRUE(sees("Legend"));
    EXPECT_FALSE(sees("Play"));
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_GE(timesSent({"activity", "event", "vantorionlevelreached"}), 1);
    EXPECT_GE(timesSent({"category", "selected", "Legend"}), 1);
}

}  // namespace
}  // namespace quorbly
