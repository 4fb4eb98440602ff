/*
 * Checks the lists of categories, levels and puzzles: what is locked, which list is open, and
 * where it is scrolled to. The fixture goes to SelectWorld from a puzzle in play, through the
 * header button, and gives the list of the current category time to open.
 */
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/text.h"
#include "player/scenario.h"

namespace quorbly {
namespace {

struct Selection : Scenario {
    void openCategoriesAt(Position frontier) {
        hasReached(frontier);
        startPuzzle();
        tap("JumpToCategoty");
        waitForScene("SelectWorld");
        game().wait(4);
    }
};

TEST_F(Selection, EverythingPastTheFrontierIsLocked) {
    openCategoriesAt({1, 1, 3});
    // With the frontier at {1, 1, 3} one level of six is done, so the rows read 8/8, then 3/8,
    // then 0/8.
    for (const char* text : {"Level - 1/6", "Level - 0 / 6", "8/8", "3/8", "0/8"}) EXPECT_TRUE(sees(text)) << text;
    // The driver's own tap throws at once, where Player::tap would first wait out its limit.
    EXPECT_THROW(game().tap("button", 2), DriverError);
    tap("WorldToggle", 2);
    game().wait(0.5);
    EXPECT_TRUE(sees("Clear Above Category"));
    game().wait(3);

    tap("button", 1);
    waitForScene("SelectLevel");
    // Row 4 is one past the frontier, and the message names the puzzle to clear first, index 3
    // counted from one.
    tap("OnButtonClick", 4);
    game().wait(1);
    EXPECT_TRUE(sees("Clear Word - 4"));
    tap("OnButtonClick", 2);
    waitForPuzzle();
    EXPECT_EQ(prefs().active(), (Position{1, 1, 2}));
}

TEST_F(Selection, OneListIsOpenAtATimeAndItsRowsLoadTheSceneOnce) {
    openCategoriesAt({1, 1, 3});
    // The list of category 1 is open at the start. The taps open 0, open 1, close 1 and open 0
    // again, which leaves 5/5 in view and 3/8 gone.
    for (const int category : {0, 1, 1, 0}) {
        tap("WorldToggle", category);
        game().wait(1.5);
    }
    EXPECT_TRUE(sees("5/5"));
    EXPECT_FALSE(sees("3/8"));

    int loads = 0;
    game().engine().stage().sceneLoaded.connect(ctx(), [&](const Scene&) { ++loads; });
    tap("button", 3);
    game().wait(3);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(sees("Trainee"));
    EXPECT_TRUE(sees("Level 4"));
}

TEST_F(Selection, PlayOnTheCurrentCategoryOpensAndClosesItsList) {
    openCategoriesAt({1, 1, 3});
    const auto tapPlay = [&] {
        const std::vector<PlacedNode> order = game().engine().stage().drawOrder();
        const auto play =
            std::ranges::find(order, "cActiveColor", [](const PlacedNode& each) { return each.node->id(); });
        ASSERT_NE(play, order.end());
        game().press(play->node->worldPosition());
        game().release();
        game().wait(1.5);
    };
    ASSERT_TRUE(sees("3/8"));
    for (const bool open : {false, true}) {
        // An ASSERT inside the lambda only leaves the lambda, so its failure has to be passed on
        // here.
        ASSERT_NO_FATAL_FAILURE(tapPlay());
        EXPECT_EQ(game().scene(), "SelectWorld");
        EXPECT_EQ(sees("3/8"), open);
    }
}

TEST_F(Selection, TheFrontierIsInViewAtTheEndOfTheLongestLists) {
    openCategoriesAt({15, 7, 24});
    EXPECT_TRUE(sees("24/25"));
    // Tapped without Player::tap, which would scroll to the row itself and hide a list that opened
    // in the wrong place.
    game().tap("button", 7);
    waitForScene("SelectLevel");
    game().wait(1.5);
    std::vector<Driver::Target> buttons = game().buttons();
    std::erase_if(buttons, [](const auto& each) { return each.button->id() != "OnButtonClick"; });
    EXPECT_EQ(buttons.back().button->label().text(), "25");
}

}  // namespace
}  // namespace quorbly
