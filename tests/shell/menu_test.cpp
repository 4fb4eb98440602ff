/*
 * Walks through the side menu, the settings, the developer tools and the dialogs, starting from a
 * player who stands at home at position {1, 1, 1}. The fixture's helpers carry the timing: goTo
 * loads a scene with no dialog left over, choose opens the menu and taps an entry, and enter types
 * into a field and presses its button. The tests then compare the dialog, scene or sheet on
 * screen, the stored preferences and the addresses handed to the device.
 */
#include "framework/dialogs/dialog_controller.h"
#include "framework/scenes/screen_fader.h"
#include "player/scenario.h"

namespace quorbly {
namespace {

using testing::HasSubstr;

struct MenuTest : Scenario {
    MenuTest() {
        options.game.developer = true;
        hasReached({1, 1, 1});
        arriveHome();
    }

    void goTo(int sceneNo) {
        dialogs(ctx()).CloseCurrentDialog();
        // The puzzle loader's own pop-ups depend on this count.
        ctx().consts.GameSession = 0;
        // With this flag set, the race button shows the text for playing again, as home_test
        // relies on, so a value left by an earlier scene is cleared before the load.
        ctx().consts.MULTIPLAYER_CLICK = false;
        CUtils::LoadScene(ctx(), sceneNo, false);
        game().wait(1.5);
    }
    void choose(std::string_view entry) {
        tap("btnMenu");
        // The entry is tapped after the menu has had time to open; the second wait gives its
        // dialog or scene time to appear.
        game().wait(0.55);
        tap(entry);
        game().wait(1);
    }
    void enter(std::string_view field, std::string_view text, std::string_view button) {
        tap(field);
        game().type(text);
        tap(button);
    }
};

TEST_F(MenuTest, EveryEntryLeadsWhereItSaysFromEachScene) {
    const std::pair<const char*, const char*> dialogEntries[] = {
        {"PuzzlePlayNow", "DailyPuzzle"}, {"menuDailyReward", "DailyBonus"}, {"menuMission", "Mission"},
        {"menuFreeCoins", "FreeCoins"},   {"menuBuyCoins", "Shop"},          {"menuThemes", "Theme"},
        {"menuRateUS", "RateUs"},         {"menuSettings", "Settings"},
    };
    // Counting up from home to gameplay relies on the scene numbers being consecutive.
    for (int sceneNo = CommonConst::HOME_SCENE_NO; sceneNo <= CommonConst::GAMEPLAY_SCENE_NO; ++sceneNo) {
        SCOPED_TRACE(sceneNo);
        goTo(sceneNo);
        for (const auto& [entry, dialog] : dialogEntries) {
            choose(entry);
            EXPECT_EQ(game().dialog(), dialog);
            dialogs(ctx()).CloseCurrentDialog();
        }
        choose("menuCategory");
        EXPECT_EQ(game().scene(), "SelectWorld");
        // The category entry has left the scene under test, so it is loaded again before the home
        // entry is tried from it.
        goTo(sceneNo);
        choose("menuHome");
        EXPECT_EQ(game().scene(), "Home");
    }
}

TEST_F(MenuTest, BackClosesTheMenuAndGoesOn) {
    goTo(CommonConst::WORLD_SCENE_NO);
    tap("btnMenu");
    game().back();
    waitForScene("Home");
    // The flag and the real tap target must agree that the menu is gone.
    EXPECT_FALSE(ctx().consts.isSideMenuOpen || game().canTap("menuHome"));
}

TEST_F(MenuTest, BothSwitchesSurviveARestartAndHelpLeadsBackToTheSettings) {
    choose("menuSettings");
    tap("SwapSound");
    tap("SwapNotification");
    restart();
    choose("menuSettings");
    EXPECT_FALSE(prefs().IsSoundOn() || prefs().IsNotificationOn());
    tap("SwapSound");
    EXPECT_TRUE(prefs().IsSoundOn());

    tap("btnHelp");
    tap("btnSpecialChar");
    // The dialogs lie on one another, so each press of back uncovers the one below; the empty name
    // stands for none left.
    for (const char* dialog : {"SpecialChar", "Help", "Settings", ""}) {
        EXPECT_EQ(game().dialog(), dialog);
        game().back();
    }
}

TEST_F(MenuTest, TheSupportMailReportsThePositionAndIsFullyEscaped) {
    choose("menuSettings");
    tap("btnConnectUs");
    const std::string url = game().device().openedUrls.at(0);
    EXPECT_THAT(url, testing::StartsWith("mailto:" + ctx().settings.supportEmail + "?subject=Quorbly%20Version%20"));
    // The three ones are the position set by the fixture. Spaces, colons and the line end must
    // arrive as %20, %3A and %0A.
    EXPECT_THAT(url, HasSubstr("Active%20Category%20%3A%201%20Level%20%3A%201%20Word%20%3A%201%0A"));
    EXPECT_THAT(url, testing::Not(HasSubstr("Player%20ID")));
    EXPECT_EQ(url.find_first_of("+ \n"), std::string::npos);
    EXPECT_GE(timesSent({"settings_visit", "setting", "1"}), 1);
}

TEST_F(MenuTest, TheDeveloperToolsTakeOnlyNumbersInRangeAndNeedTheFlag) {
    tap("ShowDevMode");
    enter("inCoin", "55", "btnCoin");
    enter("inCat", "3", "btnUnCategory");
    enter("inCoin", "5x", "btnCoin");
    enter("inCat", "16", "btnUnCategory");
    enter("inLevel", "-1", "btnUnLevel");
    enter("inWord", "999", "btnUnWord");
    enter("iap", "99", "Buy");
    // A player without saved coins has 200, and 200 + 55 = 255. Had "5x" been read as 5, the sum
    // would be 260, so an entry with a stray letter must be refused whole.
    EXPECT_EQ(game().coins(), 255);
    EXPECT_EQ(prefs().unlocked(), (Position{3, 1, 1}));
    EXPECT_EQ(game().sheet(), "");

    options.game.developer = false;
    restart();
    EXPECT_FALSE(game().canTap("ShowDevMode"));
}

TEST_F(MenuTest, TheDeveloperToolsMoveToAnyPlaceThatExistsAndFitTheRestOfThePositionToIt) {
    // Each step starts where the one before ended. From {2, 5, 9}, choosing category 0 pulls level
    // and word down to what exists there, {0, 3, 5}, and level 1 then lowers the word to 4. The
    // last two steps name places that do not exist and must leave {0, 1, 2} as it was.
    const struct {
        const char *field, *text, *button;
        Position reached;
    } steps[] = {{"inCat", "2", "btnUnCategory", {2, 1, 1}},  {"inLevel", "5", "btnUnLevel", {2, 5, 1}},
                 {"inWord", "9", "btnUnWord", {2, 5, 9}},     {"inCat", "0", "btnUnCategory", {0, 3, 5}},
                 {"inLevel", "1", "btnUnLevel", {0, 1, 4}},   {"inWord", "2", "btnUnWord", {0, 1, 2}},
                 {"inCat", "16", "btnUnCategory", {0, 1, 2}}, {"inWord", "5", "btnUnWord", {0, 1, 2}}};
    tap("ShowDevMode");
    for (const auto& [field, text, button, reached] : steps) {
        enter(field, text, button);
        EXPECT_EQ(prefs().unlocked(), reached) << field << " " << text;
        EXPECT_EQ(prefs().active(), reached) << field << " " << text;
    }
}

TEST_F(MenuTest, EveryKindOfDialogOpensDrawsAndCloses) {
    prefs().enableFB.set(true);
    for (int kind = 0; kind < kDialogTypeCount; ++kind) {
        const auto type = static_cast<DialogType>(kind);
        SCOPED_TRACE(dialogTypeName(type));
        goTo(CommonConst::HOME_SCENE_NO);
        ctx().remoteVar.ThemeMessage = "free|_LOVE|For you|A new look";
        // Counted before the dialog opens, so that the later count shows that the dialog itself
        // added more than five draw commands.
        const std::size_t drawnBefore = game().engine().draw().commands.size();
        const Ref<Dialog> dialog = showDialog(ctx(), type);
        game().wait(2);
        // Stops here on a mismatch, since the checks below would otherwise speak of another
        // dialog.
        ASSERT_EQ(game().dialog(), dialogTypeName(type));
        EXPECT_GT(game().engine().draw().commands.size(), drawnBefore + 5);
        dialog->Close();
        game().wait(0.6);
        // The reference must turn empty once the closed dialog is gone.
        EXPECT_FALSE(dialog);
    }
}

}  // namespace
}  // namespace quorbly
