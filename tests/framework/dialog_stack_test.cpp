/*
 * Checks how dialogs replace, stack on and cover one another, and when requests for them are
 * refused. The tests show the same dialog type repeatedly and hold on to it through Ref, which
 * turns empty once the dialog is destroyed. Closing takes time, so a closed dialog can still be
 * asked for its state until the clock has moved on.
 */
#include "framework/dialogs/dialog_controller.h"
#include "framework/scenes/screen_fader.h"
#include "player/scenario.h"

namespace quorbly {
namespace {

using enum DialogShow;

struct DialogStackTest : Scenario {
    DialogStackTest() {
        hasReached({0, 1, 0});
        arriveHome();
    }
    Ref<Dialog> show(DialogShow option = DONT_SHOW_IF_OTHERS_SHOWING) {
        return showDialog(ctx(), DialogType::RateUs, option);
    }
    Dialog* current() { return dialogs(ctx()).getCurrentDialog(); }
};

TEST_F(DialogStackTest, EachOptionDecidesWhatBecomesOfTheCurrentDialog) {
    const struct {
        DialogShow option;
        // In order: whether the second dialog appears, whether the first stays visible under it,
        // and whether the first is current again after the second closes.
        bool opens, firstStaysVisible, firstReturns;
    } cases[] = {
        {DONT_SHOW_IF_OTHERS_SHOWING, false, true, true},
        {REPLACE_CURRENT, true, false, false},
        {STACK, true, false, true},
        {SHOW_PREVIOUS, true, true, true},
        {OVER_CURRENT, true, true, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.option));
        const Ref<Dialog> first = show();
        const Ref<Dialog> second = show(each.option);
        EXPECT_EQ(static_cast<bool>(second), each.opens);
        EXPECT_EQ(first->IsShowing(), each.firstStaysVisible);
        if (second) second->Close();
        EXPECT_EQ(current(), each.firstReturns ? first.get() : nullptr);
        // With REPLACE_CURRENT the first dialog is closed already, and closing it again must do no
        // harm. The refs are checked after the wait because a closing dialog lives on for a
        // moment.
        first->Close();
        game().wait(0.55);
        EXPECT_FALSE(first || second || isDialogActive(ctx()));
    }
}

TEST_F(DialogStackTest, ClosingOverAnotherAnnouncesThatOneFirst) {
    const Ref<Dialog> below = show();
    const Ref<Dialog> top = show(STACK);
    std::string heard;
    const Tracked listener;
    ctx().events.onDialogsOpened.connect(listener, [&] { heard += "opened "; });
    ctx().events.onDialogsClosed.connect(listener, [&] { heard += "closed "; });
    top->Close();
    // The second Close() must be ignored, or the events would be announced twice.
    top->Close();
    EXPECT_EQ(heard, "opened closed ");

    show(STACK);
    // Unlike Close() on the top dialog, this takes the one underneath along, and without any time
    // passing.
    dialogs(ctx()).CloseCurrentDialog();
    EXPECT_FALSE(below || isDialogActive(ctx()));
}

TEST_F(DialogStackTest, TheOverlayClosesOnlyAClosableDialogAndAClosingOneTakesNoTaps) {
    const Ref<Dialog> dialog = show();
    dialog->setClosable(false);
    tap("overlay");
    EXPECT_TRUE(dialog->IsShowing());
    EXPECT_FALSE(game().canTap("btnCross"));

    dialog->setClosable(true);
    tap("overlay");
    EXPECT_EQ(game().dialog(), "");
    // The dialog no longer counts as open, yet its button may still be on screen while it closes.
    EXPECT_FALSE(game().canTap("btnRate"));
}

TEST_F(DialogStackTest, RequestsAreDroppedDuringARegularWinButNotADailyOne) {
    ctx().consts.Is_WinDialogOpen = true;
    EXPECT_FALSE(show());
    // The daily flag lifts the refusal although the win flag is still set.
    ctx().consts.IS_Daily_PuzzlePress = true;
    EXPECT_TRUE(show());
}

}  // namespace
}  // namespace quorbly
