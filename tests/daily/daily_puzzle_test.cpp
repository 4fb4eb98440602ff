#include "daily_fixture.h"
#include "features/daily_puzzle/today.h"
#include "state/progress/mode_puzzles.h"

namespace quorbly {
namespace {

using DailyPuzzleTest = DailyTest;

TEST(PercentOf, AHalfGoesToTheEvenNeighbour) {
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
    game().back();
    waitForDialog("");
    waitForPuzzle();
    solvePuzzle();
    waitForDialog("Gift");
    EXPECT_EQ(CUtils::GetTodaysPuzzleProgress(ctx()), 1);
    EXPECT_TRUE(prefs().isPuzzleTimerStart());
    EXPECT_EQ(prefs().unlocked(), (Position{1, 0, 0}));
}

TEST_F(DailyPuzzleTest, ANewDayReplacesYesterdaysBoardAlsoBehindADialog) {
    firstVisit();
    revealCells(2);
    tap("btnDailyPuzzle");
    tap("btnPlay");
    waitForScene(CommonConst::MAIN_SCENE);
    waitForPuzzle();
    open(DialogType::RateUs);

    stayAwayFor(24h);
    game().wait(1);
    waitForPuzzle();
    EXPECT_EQ(ctx().consts.GameSession, 2);
    quit();
    arriveHome();
    EXPECT_EQ(prefs().DailyPuzzleIndex(), 1);
    EXPECT_EQ(CUtils::GetTodaysPuzzleProgress(ctx()), 0);
}

TEST_F(DailyPuzzleTest, AWordOutsideTheListLeavesTheRestOfTheDialogWorking) {
    firstVisit();
    prefs().DailyDictionaryIndex.set(prefs().totalWords_Dictionary());
    tap("btnDailyPuzzle");
    EXPECT_FALSE(ctx().consts.Word_Of_The_Day);
    EXPECT_TRUE(game().canTap("btnPlay"));
}

TEST_F(DailyPuzzleTest, TheChallengeStickerShowsOnlyWhileAChallengeRuns) {
    firstVisit();
    EXPECT_FALSE(game().canTap("btnSeasonMission"));
    comeBackAt(at(2026y / 12 / 26, 10h));
    tap("btnSeasonMission");
    EXPECT_EQ(game().dialog(), "Seasonal");
}

}  // namespace
}  // namespace quorbly
