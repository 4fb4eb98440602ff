/*
 * Plays puzzles through the wheel and checks the board, the stored progress and the coins. board()
 * renders the lines as text: "_" is an open cell, "$" an open cell with a coin, a letter a solved
 * one. The usual puzzle has the answers LAY, PAY and PLAY, with coins on the last. Many tests
 * quit, kill or reload in between, since progress and payment must agree after any of these.
 */
#include "gameplay/puzzle/compliment.h"
#include "gameplay/puzzle/main_controller.h"
#include "gameplay/puzzle_scenario.h"

namespace quorbly {
namespace {

using BoardTest = PuzzleScenario;
using testing::ElementsAre;

TEST_F(BoardTest, JudgesAnswersRepeatsExtrasAndWrongWords) {
    startPuzzle();
    // In turn an answer, the same again, a valid word that is not on the board, and a wrong one.
    // Only the first may count as found.
    for (const char* word : {"PAY", "PAY", "LAP", "YLP"}) spell(word);
    EXPECT_EQ(board(), "___ PAY $$$$");
    EXPECT_THAT(game().puzzle()->extras, ElementsAre("LAP"));
    EXPECT_EQ(prefs().totalWordFindAdded(), 1);
    EXPECT_FALSE(find<Compliment>()->isShowing());
    game().swipe("LAY");
    EXPECT_TRUE(find<Compliment>()->isShowing());
}

// Stored progress and the coin line count the lines of the answers as the puzzle lists them, repeats included.
TEST_F(BoardTest, ARepeatedAnswerKeepsItsLineAndIsFoundOnceForEach) {
    startPuzzle();
    load({.w = "TAC", .cns = "2", .s = "AT|CAT|AT"});
    EXPECT_EQ(board(), "__ __ $$$");
    spell("AT");
    EXPECT_EQ(board(), "AT __ $$$");
    spell("AT");
    // Both lines of AT are filled by now, so this third one must not raise the count.
    spell("AT");
    EXPECT_EQ(board(), "AT AT $$$");
    EXPECT_EQ(prefs().totalWordFindAdded(), 2);
    spell("CAT");
    EXPECT_TRUE(region().grid()->IsComplete());
}

TEST_F(BoardTest, EachCoinCellPaysOnceHoweverTheGameEnds) {
    // PLAY pays four coins. The game ends while they are in flight or, in the last case, after 0.9
    // s.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"quit in flight", [&] { quit(); }},
        {"back in flight", [&] { game().back(), waitForScene("SelectLevel"), quit(); }},
        {"killed after landing", [&] { game().wait(0.9), kill(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        // Clears what the previous ending stored. Otherwise PLAY would be restored as solved and
        // pay nothing.
        prefs().SolvedWords.set("");
        setCoins(100);
        startPuzzle();
        game().swipe("PLAY");
        end();
        startPuzzle();
        EXPECT_EQ(board(), "___ ___ PLAY");
        // The word was restored as solved, so spelling it again adds nothing to the 104.
        spell("PLAY");
        game().wait(1);
        EXPECT_EQ(game().coins(), 104);
        quit();
    }
}

TEST_F(BoardTest, AReplayHasNoCoinsAndLeavesTheFrontiersCellsAlone) {
    startPuzzle();
    spell("LAY");
    // With the frontier moved ahead, the puzzle loaded next counts as a replay: its coins are gone
    // and the solved LAY is not shown.
    prefs().setUnlocked({0, 2, 0});
    ctx().events.nextPuzzleRequested();
    waitForPuzzle();
    EXPECT_EQ(board(), "___ ___ ____");
    spell("PAY");
    quit();
    EXPECT_EQ(prefs().SolvedWords(), "0-0,1,2");
}

TEST_F(BoardTest, RestoresBothStoredFormatsAndStopsAtADamagedEntry) {
    const struct {
        const char *stored, *board;
        std::size_t solved;
    } cases[] = {
        {"0-2,0,1|2-3", "LAY ___ $$$Y", 1},   {"pay-PAY|2-PL|9-AB|LAY-l", "L__ PAY PL$$", 1},
        {"LAY-XX|1-PAYS", "___ ___ $$$$", 0}, {"0-0|7-0|1-0", "L__ ___ $$$$", 0},
        {"0-0|1-0,5|2-0", "L__ ___ $$$$", 0}, {"0-0,0,0", "L__ ___ $$$$", 0},
        {"nonsense", "___ ___ $$$$", 0},
    };
    startPuzzle();
    const int coins = game().coins();
    for (const auto& [stored, shown, solved] : cases) {
        prefs().SolvedWords.set(stored);
        load(find<MainController>()->gameLevel());
        EXPECT_EQ(board(), shown) << stored;
        EXPECT_EQ(game().puzzle()->found.size(), solved) << stored;
    }
    // Restoring cells that carry coins must not pay for them.
    EXPECT_EQ(game().coins(), coins);
}

TEST_F(BoardTest, ABoardThatIsRestoredCompleteIsWonOnce) {
    prefs().SolvedWords.set("0-0,1,2|1-0,1,2|2-0,1,2,3");
    arriveHome();
    tap("guestButton");
    waitUntil([&] { return ctx().consts.Is_WinDialogOpen; });
    // The win has already been handled, so a second call must not count it again, and going back
    // must not leave the scene.
    find<MainController>()->OnComplete();
    game().back();
    game().wait(1);
    EXPECT_EQ(game().scene(), "Main");
    EXPECT_EQ(ctx().consts.puzzle_sprinter, 1);
    EXPECT_EQ(prefs().WordNumber(), 5);
}

TEST_F(BoardTest, QuittingNotesTheFirstUnsolvedAnswer) {
    // A reminder would use the note up.
    prefs().IsNotificationOn.set(false);
    startPuzzle();
    spell("LAY");
    quit();
    EXPECT_EQ(prefs().UnSolvedWord(), "PAY");
}

TEST_F(BoardTest, ASolvedLineOpensItsMeaningAlsoAfterAnOverlay) {
    startPuzzle();
    prefs().enableWordnik.set(true);
    EXPECT_FALSE(game().canTap("btnLine"));
    spell("PAY");
    // Opens and closes an overlay first, to show that the solved line still takes taps afterwards.
    tap("btnSpecialHint");
    tap("btnCancel");
    tap("btnLine");
    EXPECT_EQ(game().dialog(), "WordMeaning");
    EXPECT_EQ(timesSent({"wordink", "selected", "PAY"}), 1);
}

TEST_F(BoardTest, BrokenPuzzlesAndPositionsCanStillBePlayedOrLeft) {
    startPuzzle();
    // A puzzle without answers, one with an answer longer than its letters, and one with a repeat
    // in other case. Shuffling and touching the wheel must work with all three.
    for (const Words& puzzle : {Words{}, Words{.w = "A", .s = "A|AA"}, Words{.w = "AT", .s = "AT|at|TA"}}) {
        load(puzzle);
        tap("btnSuffle");
        game().press({360, 900});
        game().release();
    }
    EXPECT_EQ(board(), "__ __ __");

    // Positions past the end and below zero must still lead to a puzzle that has answers.
    for (const Position outside : {Position{99, 99, 99}, Position{-1, -1, -1}}) {
        prefs().setActive(outside);
        ctx().events.nextPuzzleRequested();
        waitForPuzzle();
        EXPECT_FALSE(game().puzzle()->answers.empty());
    }
}

TEST_F(BoardTest, TheLargestBoardLiesInsideItsRegionAndClearOfTheWheel) {
    startPuzzle();
    ctx().consts.GameSession = 0;
    prefs().setActive({99, 99, 99});
    ctx().events.nextPuzzleRequested();
    waitForPuzzle();
    const Rect area = region().node().worldBounds();
    EXPECT_EQ(region().node().size(), Vec2(680, 480)) << "the size for which the puzzles are generated";
    // y grows downwards, so the region must end above the top of the wheel.
    EXPECT_LT(area.max.y, find<Pan>()->node().worldBounds().min.y);
    for (const Cell* each : region().grid()->node().all<Cell>()) {
        const Rect bounds = each->node().worldBounds();
        // The corners are moved 0.1 inwards so that rounding at the very edge does not fail the
        // test.
        EXPECT_TRUE(area.contains(bounds.min + 0.1F) && area.contains(bounds.max - 0.1F));
    }
}

}  // namespace
}  // namespace quorbly
