/*
 * Follows the daily puzzle from its sticker and dialog to the board, and over midnight into the
 * next day. revealCells writes progress straight into the preferences, so most states are reached
 * without play. The expected words and percentages come from the game's own functions and not from
 * fixed text, so the tests hold for whichever puzzle is today's.
 */
#include "daily_fixture.h"
#include "features/daily_puzzle/today.h"
#include "state/progress/mode_puzzles.h"

namespace quorbly {
namespace {

using DailyPuzzleTest = DailyTest;

TEST(PercentOf, AHalfGoesToTheEvenNeighbour) {
    // One eighth and three eighths are exact in binary, so these are true halves: 12.5 goes down
    // to 12 and 37.5 up to 38.
    EXPECT_EQ(percentOf(1.F / 8), 12);
    EXPECT_EQ(percentOf(3.F / 8), 38);
}

TEST_F(DailyPuzzleTest, AStartedPuzzleShowsItsProgressAndNoCountdown) {
    firstVisit();
    revealCells(5);
    const int percent = percentOf(CUtils::GetTodaysPuzzleProgress(ctx()));
    tap("btnDailyPuzzle");
    game().wait(2);
    EXPECT_THAT(game().texts(),
                testing::IsSupersetOf<std::string>({"December 23,2026", fmt::format("{} %", percent), "Play"}));
    EXPECT_FALSE(seesClock("13:"));
}

TEST_F(DailyPuzzleTest, ASolvedPuzzleCountsDownToMidnightAlsoOnTheStickerAfterARestart) {
    firstVisit();
    revealCells();
    tap("btnDailyPuzzle");
    game().wait(3.5);
    EXPECT_TRUE(sees("Show"));
    EXPECT_FALSE(sees("100 %")) << "the badge has taken its place";
    EXPECT_TRUE(seesClock("13:59:5"));

    comeBackAt(at(kWednesday, 22h));
    game().wait(2);
    EXPECT_TRUE(seesClock("01:59:5"));
}

TEST_F(DailyPuzzleTest, PlayFromARegularPuzzleBuildsTodaysInPlaceAndCannotBeCalledOff) {
    hasReached({1, 0, 0});
    startPuzzle();
    open(DialogType::DailyPuzzle);
    tap("btnPlay");
    // Pressed straight after Play, while the daily puzzle is on its way; the switch must go
    // through all the same.
    game().back();
    waitForDialog("");
    waitForPuzzle();
    solvePuzzle();
    waitForDialog("Gift");
    EXPECT_EQ(CUtils::GetTodaysPuzzleProgress(ctx()), 1);
    EXPECT_TRUE(prefs().isPuzzleTimerStart());
    // The regular position has not moved, so the solved puzzle was credited to the daily record.
    EXPECT_EQ(prefs().unlocked(), (Position{1, 0, 0}));
}

/// A new player has seen neither the privacy notice nor the guides, and the first regular puzzle teaches.
struct NewDayInDailyPuzzle : DailyPuzzleTest, testing::WithParamInterface<bool> {
    [[nodiscard]] bool isNewPlayer() const { return GetParam(); }

    /// The board, its header and the flag that says which record its cells go to, all of today's puzzle.
    void expectTodaysPuzzle() {
        std::vector<std::string> today = CUtils::Get_Puzzle_Word(ctx())->answers();
        const std::optional<Driver::Puzzle> shown = game().puzzle();
        // Asserted, because shown is dereferenced next.
        ASSERT_TRUE(shown);
        std::vector<std::string> answers = shown->answers;
        // Both lists are sorted, so the words are compared and not their order.
        std::ranges::sort(today);
        std::ranges::sort(answers);
        EXPECT_EQ(answers, today);
        EXPECT_TRUE(ctx().consts.IS_Daily_PuzzlePress);
        EXPECT_TRUE(sees("Today's Puzzle"));
        EXPECT_FALSE(sees("Swipe to spell")) << "the daily puzzle has no guide";
    }
};

INSTANTIATE_TEST_SUITE_P(, NewDayInDailyPuzzle, testing::Bool(),
                         [](const auto& info) { return info.param ? "NewPlayer" : "ReturningPlayer"; });

TEST_P(NewDayInDailyPuzzle, ReplacesYesterdaysBoardWithTodaysAlsoBehindADialog) {
    if (isNewPlayer()) {
        // A new player must first submit the opening notice; firstVisit would instead store
        // progress and coins.
        arriveHome();
        tap("btnSubmit");
        waitForDialog("");
    } else {
        firstVisit();
    }
    // Gives yesterday some progress, so that the zero at the end proves it was cleared and not
    // carried into the new day.
    revealCells(2);
    tap("btnDailyPuzzle");
    tap("btnPlay");
    waitForScene(CommonConst::MAIN_SCENE);
    waitForPuzzle();
    expectTodaysPuzzle();
    open(DialogType::RateUs);

    stayAwayFor(24h);
    game().wait(1);
    waitForPuzzle();
    EXPECT_EQ(game().dialog(), "");
    EXPECT_EQ(prefs().DailyPuzzleIndex(), 1);
    expectTodaysPuzzle();
    // The board built in place counts as a second session.
    EXPECT_EQ(ctx().consts.GameSession, 2);
    EXPECT_EQ(prefs().unlocked(), (isNewPlayer() ? Position{} : Position{1, 0, 0}));
    quit();
    arriveHome();
    EXPECT_EQ(CUtils::GetTodaysPuzzleProgress(ctx()), 0);
}

TEST_F(DailyPuzzleTest, AWordOutsideTheListLeavesTheRestOfTheDialogWorking) {
    firstVisit();
    // An index equal to the number of words is one past the last valid one.
    prefs().DailyDictionaryIndex.set(prefs().totalWords_Dictionary());
    tap("btnDailyPuzzle");
    EXPECT_FALSE(ctx().consts.Word_Of_The_Day);
    EXPECT_TRUE(game().canTap("btnPlay"));
}

TEST_F(DailyPuzzleTest, TheChallengeStickerShowsOnlyWhileAChallengeRuns) {
    firstVisit();
    EXPECT_FALSE(game().canTap("btnSeasonMission"));
    // No challenge runs on 23 December, the day of the first visit, but one does on the 26th.
    comeBackAt(at(2026y / 12 / 26, 10h));
    tap("btnSeasonMission");
    EXPECT_EQ(game().dialog(), "Seasonal");
}

}  // namespace
}  // namespace quorbly
