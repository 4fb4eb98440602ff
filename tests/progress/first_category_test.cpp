// A new player's first hour, from a fresh installation and through real pointer input.
#include "platform/engine/widgets/button.h"
#include "player/scenario.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Nothing here calls hasReached, so guides and one-time dialogs still appear and the helpers have
// to get past them.
struct NewPlayer : Scenario {
    /// Taps through whatever stands before the next puzzle, always taking the plain way.
    void goOnToPuzzle(std::string_view letters) {
        // The letters tell the wanted puzzle from the solved one that is still loaded.
        const auto isThere = [&] { return game().puzzle() && game().puzzle()->letters == letters; };
        waitPastAds([&] {
            if (isThere() && game().puzzle()->ready) return true;
            tapFirstOf({"claimButton", "btnClaim", "btnCross"});
            if (game().scene() == "SelectWorld") tapCurrentLevel();
            if (game().scene() == "SelectLevel") tapFirstOf({"OnButtonClick"});
            return false;
        });
        game().wait(1);
        // Dialogs can open over a puzzle that is already ready, one after another, so each gets a
        // second to follow the last.
        while (!game().dialog().empty()) {
            tapFirstOf({"btnCross", "btnClaim", "btnClose"});
            game().wait(1);
        }
    }
    /// The row of the level to play next, once the list that holds it has opened.
    void tapCurrentLevel() {
        // Counts only the buttons with the id "button", because that is how game().tap reads its
        // index. If no row shows playUnlock yet, nothing is tapped and the caller tries again on a
        // later frame.
        int index = 0;
        for (const Driver::Target& target : game().buttons()) {
            if (target.button->id() != "button") continue;
            if (target.button->get("playUnlock").activeSelf()) return game().tap("button", index);
            ++index;
        }
    }
    void tapFirstOf(std::initializer_list<const char*> ids) {
        // The order of the ids is their priority, and if none can be tapped the call does nothing.
        const auto* found = std::ranges::find_if(ids, [&](const char* id) { return game().canTap(id); });
        if (found != ids.end()) game().tap(*found);
    }
    void closeGuide(std::string_view title) {
        waitUntil([&] { return sees(title); });
        game().press({360, 1240});
        game().release();
        EXPECT_FALSE(sees(title));
    }
};

TEST_F(NewPlayer, TheFirstDragClosesTheGuideAndFindsTheWord) {
    startPuzzle();
    game().wait(1);
    EXPECT_TRUE(sees("Swipe to spell"));
    EXPECT_FALSE(sees("50"));
    game().swipe("UP");
    game().wait(1);
    EXPECT_THAT(game().puzzle()->found, ElementsAre("UP"));
    EXPECT_TRUE(game().canTap("btnHint"));

    // The second run must take both the found word and the closed guide from storage.
    quit();
    startPuzzle();
    game().wait(1);
    EXPECT_FALSE(sees("Swipe to spell"));
    EXPECT_THAT(game().puzzle()->found, ElementsAre("UP"));
}

TEST_F(NewPlayer, AGuideOutlastsADialogThatOpensOverIt) {
    startPuzzle();
    game().open(DialogType::EasyTough);
    tap("btnClose");
    game().wait(1);
    EXPECT_TRUE(sees("Swipe to spell"));
}

TEST_F(NewPlayer, PlaysThroughTheFirstCategory) {
    startPuzzle();
    solvePuzzle();

    goOnToPuzzle("OTP");
    closeGuide("Stuck?");
    // The path holds the pointer positions for the letters, so a different path for the same word
    // shows that the letters have moved.
    const std::vector<Vec2> beforeShuffle = game().pathOf("OTP");
    tap("btnSuffle");
    game().wait(2);
    EXPECT_NE(game().pathOf("OTP"), beforeShuffle);
    int coins = game().coins();
    tap("btnHint");
    game().wait(2);
    EXPECT_EQ(game().coins(), coins - ctx().consts.HINT_COST);
    game().swipe("OPT");
    closeGuide("An extra word!");
    EXPECT_EQ(prefs().extraProgress(), 1);
    solvePuzzle();

    for (const char* letters : {"TCA", "MAFR"}) {
        goOnToPuzzle(letters);
        solvePuzzle();
    }
    // MAFR is the fourth and last puzzle of the first level, so its win brings up this dialog
    // before the next puzzle.
    waitForDialog("LevelUp");
    goOnToPuzzle("YPAL");
    closeGuide("Coin cells");
    // Read again because the hint and the wins have changed the balance. The same figure serves
    // after the restart below, where the four coins of PLAY must still be there.
    coins = game().coins();
    game().swipe("PLAY");
    game().wait(3);
    EXPECT_EQ(game().coins(), coins + 4);

    for (const char* scene : {"SelectLevel", "SelectWorld", "Home"}) {
        game().back();
        waitForScene(scene);
    }
    quit();
    arriveHome();
    waitUntil([&] {
        // A dialog on Home may cover the play button, in which case the cross is tapped and the
        // button gets its turn on a later frame.
        tapFirstOf({"guestButton", "btnCross"});
        return game().scene() == "Main";
    });
    goOnToPuzzle("YPAL");
    EXPECT_THAT(game().puzzle()->found, ElementsAre("PLAY"));
    EXPECT_EQ(game().coins(), coins + 4);

    // Fetched after the restart, because quitting destroyed the objects of the earlier run.
    const auto& content = *find<GameData_Deserialize>();
    while (prefs().Active_Category() == 0) {
        const Position at = prefs().active();
        goOnToPuzzle(content.Get_Word_Data(at.category, at.level, at.puzzle)->letters());
        solvePuzzle();
        // solvePuzzle returns before the win has moved the active position. Without this wait the
        // loop would read the solved puzzle's position again.
        waitUntil([&] { return prefs().active() != at; });
    }
    waitForDialog("Medals");
    tap("btnClaim");
    waitForScene("SelectWorld");
    game().wait(5);
    EXPECT_FALSE(prefs().HaveYouCompleteCategory());
    EXPECT_TRUE(sees("Level - 0/6"));
    EXPECT_TRUE(sees("0/8"));
    EXPECT_EQ(prefs().unlocked(), (Position{1, 0, 0}));
    EXPECT_EQ(prefs().TotalUnlockedLevelAdded(), 4);
    // The four levels of the category hold 4, 5, 5 and 6 puzzles.
    EXPECT_EQ(prefs().GameCounter(), 20);
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace quorbly
