/*
 * Checks how extra words are counted and paid: the split of the pay into flights, one count per
 * word and puzzle, the guide for the first word, and a claim that outlives its dialog. Apart from
 * the first test, each prepares the stored progress and then plays through the running game.
 */
#include "gameplay/extra_words/extra_word_dialog.h"
#include "gameplay/guides/guide.h"
#include "player/scenario.h"

namespace quorbly {
namespace {

using testing::ElementsAre;
using ExtraWords = Scenario;

// The flights add up to the product of both arguments: 20 and 3 give four of 15, which is 60, and
// the odd 15 splits into 7 and 8.
TEST(ExtraWordFlights, PayForEveryWordOfAnyTarget) {
    EXPECT_THAT(extraWordFlights(10, 1), ElementsAre(5, 5));
    EXPECT_THAT(extraWordFlights(20, 3), ElementsAre(15, 15, 15, 15));
    EXPECT_THAT(extraWordFlights(15, 1), ElementsAre(7, 8));
    EXPECT_THAT(extraWordFlights(4, 2), ElementsAre(8));
}

TEST_F(ExtraWords, CountOnceInTheirOwnPuzzle) {
    hasReached({0, 3, 0});
    // ALP is stored for the puzzle before the one under test, where its first swipe must still
    // count.
    prefs().SetExtraWords({0, 3, 0}, {"ALP"});
    startPuzzle();
    solvePuzzle();
    tap("claimButton");
    waitPastAds([&] { return game().puzzle()->letters == "MPAL" && game().puzzle()->ready; });

    game().swipe("ALP");
    game().wait(2);
    EXPECT_FALSE(sees("Extra word already found"));
    game().swipe("ALP");
    game().wait(0.4);
    EXPECT_TRUE(sees("Extra word already found"));
    EXPECT_EQ(prefs().extraProgress(), 1);
    EXPECT_EQ(prefs().totalExtraAdded(), 1);
}

TEST_F(ExtraWords, TheirGuideWaitsForTheNextBoardWhenTheFirstLandsDuringTheWin) {
    hasReached({0, 0, 1});
    Guide::SetDone(ctx(), Guide::Type::ExtraCoins, false);
    startPuzzle();
    game().swipe("OPT");
    solvePuzzle();
    game().wait(2);
    EXPECT_EQ(prefs().extraProgress(), 1);
    EXPECT_FALSE(sees("An extra word!"));

    tap("claimButton");
    waitPastAds([&] { return game().puzzle()->letters == "TCA" && game().puzzle()->ready; });
    game().wait(1);
    EXPECT_TRUE(sees("An extra word!"));
    game().press({360, 640});
    game().release();
    EXPECT_TRUE(Guide::IsDone(ctx(), Guide::Type::ExtraCoins));
}

TEST_F(ExtraWords, AClaimPaysInFullThoughTheDialogAndTheSceneGoAtOnce) {
    hasReached({0, 0, 2});
    // Claiming the target of 40 out of 43 leaves 3 towards the next target, hence "3/50".
    prefs().extraProgress.set(43);
    prefs().totalExtraAdded.set(103);
    prefs().extraTarget.set(40);
    startPuzzle();
    const int coins = game().coins();
    tap("btnExtraWords");
    tap("claimButton");
    EXPECT_TRUE(sees("3/50"));
    EXPECT_FALSE(game().canTap("claimButton"));
    // The first back closes the dialog and the second leaves the puzzle, before the claim has had
    // time to be shown in full.
    game().back();
    game().back();
    game().wait(3);
    EXPECT_EQ(game().scene(), "SelectLevel");
    EXPECT_EQ(game().coins(), coins + 40);
    EXPECT_EQ(prefs().ExWordCoins(), 40);
}

}  // namespace
}  // namespace quorbly
