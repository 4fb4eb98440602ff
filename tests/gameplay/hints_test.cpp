/*
 * Buys the three kinds of hint on the LAY, PAY, PLAY board and checks the price, the cells
 * revealed and the moments when a tap must cost nothing. Coins, stored cells or a bomb are set
 * first, then buttons are tapped and the drawn board is compared as text.
 */
#include "gameplay/puzzle_scenario.h"

namespace quorbly {
namespace {

struct HintsTest : PuzzleScenario {
    int price() { return ctx().consts.HINT_COST; }
};

TEST_F(HintsTest, APlainHintIsPaidOnceAndTheLastCoinsBuyOne) {
    startPuzzle();
    // The coins cover exactly two hints. The third paid attempt, at 0 coins, leaves the board as
    // it is and opens a dialog.
    setCoins(2 * price());
    tap("btnHint");
    buy("btnHint");
    EXPECT_EQ(board(), "L__ ___ $$$$") << "the second tap came while the letter was flying";
    buy("btnHint");
    EXPECT_EQ(game().coins(), 0);
    buy("btnHint");
    EXPECT_EQ(board(), "LA_ ___ $$$$");
    EXPECT_NE(game().dialog(), "");
    EXPECT_EQ(prefs().GetNumHint(kCoinPuzzle), 2);
}

TEST_F(HintsTest, NoHintIsSoldBeforeTheStoredCellsShow) {
    prefs().SolvedWords.set("0-0");
    setCoins(500);
    arriveHome();
    tap("guestButton");
    // Tapped before waitForPuzzle(), while the stored cell 0-0 may not be on the board yet; a hint
    // sold now could pay for a letter the player already has.
    tap("btnHint");
    waitForPuzzle();
    EXPECT_EQ(game().coins(), 500);
}

TEST_F(HintsTest, HintsAloneCanWinThePuzzle) {
    // LAY and PAY are complete and PLAY lacks only cell 2, its A, so one hint wins. It uses up all
    // the coins, hence the 1 left at the end was gained after the purchase.
    prefs().SolvedWords.set("0-0,1,2|1-0,1,2|2-0,1,3");
    startPuzzle();
    setCoins(price());
    buy("btnHint");
    EXPECT_TRUE(ctx().consts.Is_WinDialogOpen);
    game().wait(1);
    EXPECT_EQ(game().coins(), 1);
}

TEST_F(HintsTest, TheSpecialHintRevealsTheLastPickAndCancellingIsFree) {
    startPuzzle();
    setCoins(100);
    tap("btnSpecialHint");
    EXPECT_FALSE(game().puzzle()->ready);
    tap("btnCell");
    tap("btnCancel");
    EXPECT_TRUE(game().puzzle()->ready);
    EXPECT_EQ(game().coins(), 100);

    tap("btnSpecialHint");
    EXPECT_FALSE(game().canTap("btnConfirm"));
    tap("btnCell", 1);
    // Cells are numbered across lines: 0 to 2 are LAY and 3 to 5 are PAY, so 5 is the Y of PAY.
    // The earlier pick of cell 1 is dropped, and 100 - 20 gives a price of 80.
    tap("btnCell", 5);
    buy("btnConfirm");
    EXPECT_EQ(board(), "___ __Y $$$$");
    EXPECT_EQ(game().coins(), 20);
    EXPECT_EQ(prefs().totalSpecialHintAdded(), 2);
    EXPECT_TRUE(game().puzzle()->ready);
}

TEST_F(HintsTest, ABombRevealsThePickedLineAndIsSpent) {
    prefs().totalCollectiveItem.set(1);
    startPuzzle();
    tap("btnCollectiveItem");
    tap("btnLine", 0);
    tap("btnLine", 1);
    EXPECT_EQ(board(), "___ *** $$$$");
    tap("HintBG");
    EXPECT_EQ(board(), "___ ___ $$$$");
    EXPECT_EQ(timesSent({"hint_bomb_used", "bomb", "used"}), 1);

    tap("btnCollectiveItem");
    tap("btnLine", 2);
    buy("btnConfirm");
    EXPECT_EQ(board(), "___ ___ PLAY");
    EXPECT_THAT(game().puzzle()->found, testing::ElementsAre("PLAY"));
    buy("btnCollectiveItem");
    EXPECT_TRUE(sees(RemoteVar::EmptyHintItem));
}

}  // namespace
}  // namespace quorbly
