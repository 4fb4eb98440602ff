/*
 * Plays the daily board through the running game and checks the collectible item on it, the saved
 * cells and the closing gift. Tests seed the stored item as "WORD|cell" with a count of items
 * placed today, load a small board, then read back the drawn board and the preferences. The later
 * tests quit and reopen, so what they check has to come from storage.
 */
#include "gameplay/puzzle_scenario.h"

namespace quorbly {
namespace {

struct DailyBoardTest : PuzzleScenario {
    /// A small daily board with that stored item, and `placed` items placed today.
    void loadWithItem(const std::string& item, int placed, std::string answers = "AT|PA|TA|APT|PAT|TAP") {
        openDailyPuzzle();
        prefs().collectiveObject.set(item);
        prefs().Coll_Obj_Count.set(placed);
        load({.w = "TAP", .s = std::move(answers)});
    }
};

TEST_F(DailyBoardTest, TheItemStepsWithEachAnswerAndIsLostOffTheEnd) {
    // The item starts in cell 0 of TAP and moves one cell per answer: AT takes it to 1, PA to 2,
    // TA to 3, which is past the last cell. With 3 already placed no new one appears, so solving
    // TAP afterwards earns nothing.
    loadWithItem("TAP|0", 3);
    spell("AT");
    EXPECT_EQ(board(), "AT __ __ ___ ___ _*_");
    spell("PA");
    EXPECT_EQ(prefs().collectiveObject(), "TAP|2");
    spell("TA");
    EXPECT_EQ(board(), "AT PA TA ___ ___ ___");
    spell("TAP");
    EXPECT_EQ(prefs().totalCollectiveItem(), 0);
}

TEST_F(DailyBoardTest, SolvingItsLineEarnsTheItemEvenOnTheWayOutAndPlacesAnother) {
    loadWithItem("TAP|2", 2);
    // A bare swipe, unlike spell(), does not wait for the letters to land, so back() leaves while
    // the item is still on its way.
    game().swipe("TAP");
    EXPECT_EQ(std::ranges::count(board(), '*'), 1);
    EXPECT_EQ(prefs().Coll_Obj_Count(), 3);
    game().back();
    waitForScene("Home");
    EXPECT_EQ(prefs().totalCollectiveItem(), 1);
}

TEST_F(DailyBoardTest, AHintPushesTheItemBackAndOneThatSolvesTheLineEarnsIt) {
    loadWithItem("APT|2", 3, "APT|TAP");
    setCoins(500);
    buy("btnHint");
    // A hint moves the item the other way from an answer: from cell 2 to cell 1.
    EXPECT_EQ(board(), "A*_ ___");
    buy("btnHint");
    buy("btnHint");
    game().wait(1);
    EXPECT_EQ(prefs().totalCollectiveItem(), 1);
}

TEST_F(DailyBoardTest, ADamagedItemIsReplacedAndAFullBoardGetsNone) {
    // Cell 7 lies outside the three cells of TAP, so a new item is placed in cell 0. Once the only
    // line is solved there is no place left and the stored item becomes empty.
    loadWithItem("TAP|7", 0, "TAP");
    EXPECT_EQ(board(), "*__");
    spell("TAP");
    EXPECT_EQ(prefs().collectiveObject(), "");
}

TEST_F(DailyBoardTest, ItsCellsSurviveQuittingApartFromTheFrontiers) {
    openDailyPuzzle();
    EXPECT_TRUE(sees("23 December, 2026"));
    const std::string first = game().puzzle()->answers.front();
    game().swipe(first);
    quit();
    EXPECT_EQ(prefs().SolvedWords(), "");
    openDailyPuzzle();
    EXPECT_THAT(game().puzzle()->found, testing::ElementsAre(first));
}

TEST_F(DailyBoardTest, ABoardThatIsLeftJustBeforeItsGiftCompletesWhenReopened) {
    openDailyPuzzle();
    solvePuzzle();
    quit();
    ASSERT_EQ(prefs().TotalSolved_Daily_Challenge(), 0);

    // These are the steps of openDailyPuzzle() except the last: a board with all its cells stored
    // leads straight to the gift, so that is what to wait for.
    arriveHome();
    game().open(DialogType::DailyPuzzle);
    tap("btnPlay");
    waitForDialog("Gift");
    EXPECT_EQ(prefs().TotalSolved_Daily_Challenge(), 1);
}

TEST_F(DailyBoardTest, SolvingGivesOneGiftAndTheSolvedBoardCanBeReopenedAndLeft) {
    openDailyPuzzle();
    solvePuzzle();
    waitForDialog("Gift");
    quit();

    openDailyPuzzle();
    // Two seconds give a second gift time to appear, which would also raise the total above 1.
    game().wait(2);
    EXPECT_EQ(game().puzzle()->found, game().puzzle()->answers);
    EXPECT_EQ(game().dialog(), "");
    EXPECT_EQ(prefs().TotalSolved_Daily_Challenge(), 1);
    game().back();
    waitForScene("Home");
}

}  // namespace
}  // namespace quorbly
