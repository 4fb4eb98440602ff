/*
 * Runs the theme dialog inside the real game and checks which themes are open, how they are
 * bought, and how a theme is tried out by message or festival. Each test starts on Home with the
 * frontier at {0, 1, 0}. From there it either opens the dialog or hands a message to
 * CUtils::TryOutTheme, then reads back the open buttons, the current dialog or the saved theme.
 */
#include "features/themes/theme_choice.h"
#include "features/themes/theme_dialog.h"
#include "player/scenario.h"

namespace quorbly {
namespace {

using testing::ElementsAre;

struct ThemeShopTest : Scenario {
    ThemeShopTest() {
        hasReached({0, 1, 0});
        arriveHome();
    }

    // The dialog must be open, since the result of find is dereferenced. A theme whose button is
    // hidden in the hierarchy counts as not open.
    std::vector<std::string> openThemes() {
        std::vector<std::string> themes;
        for (const ThemeButton* button : find<ThemeDialog>()->node().all<ThemeButton>()) {
            if (button->node().activeInHierarchy()) themes.push_back(button->Theme);
        }
        return themes;
    }
    void openShop() {
        game().open(DialogType::Theme);
        game().wait(1);
    }
    void receive(const std::string& message) {
        ctx().remoteVar.ThemeMessage = message;
        ctx().remoteVar.tryoutTheme = true;
        CUtils::TryOutTheme(ctx());
    }
    // Adds two entries to drawn, the saved theme before the restart and after it, so a try-out
    // that ends with the run shows up as a pair that differs.
    void applyAndRestart() {
        tap("btnApply");
        game().wait(1);
        drawn.push_back(prefs().CurrentSavedTheme());
        restart();
        drawn.push_back(prefs().CurrentSavedTheme());
    }

    std::vector<std::string> drawn;
};

TEST_F(ThemeShopTest, ThemesOpenWithCategoriesAndTheOfferEndsWithTheLast) {
    const struct {
        int category;
        std::size_t open;
        bool offered;
    } cases[] = {{0, 2, true}, {2, 3, true}, {10, 6, true}, {11, 7, false}};
    for (const auto& [category, open, offered] : cases) {
        prefs().Unlocked_Category.set(category);
        openShop();
        EXPECT_EQ(openThemes().size(), open) << category;
        EXPECT_EQ(game().canTap("btntheme"), offered) << category;
        // Closed on each pass, so that the next one opens the dialog after its category has been
        // stored.
        tap("btnCross");
        game().wait(1);
    }
}

TEST_F(ThemeShopTest, ThePurchaseOpensEveryThemeAndAChosenOneStays) {
    openShop();
    EXPECT_THAT(openThemes(), ElementsAre("_DEFAULT", "_DESERT"));
    tap("btntheme");
    tap("sheetConfirm");
    waitUntil([&] { return openThemes().size() == 7; });

    tap("NextPage");
    game().wait(2);
    game().tap("applyButton");
    waitForDialog("");
    restart();
    EXPECT_EQ(prefs().CurrentSavedTheme(), "_FOREST");
    EXPECT_EQ(prefs().Theme_Apply_Count(), 1);
}

TEST_F(ThemeShopTest, ANumberedTryOutEndsWithTheRunAndAFreeOneStays) {
    receive("Try the night|7");
    game().wait(0.5);
    EXPECT_TRUE(sees("Starry Night"));
    applyAndRestart();
    receive("free|_LOVE|Hello|For you");
    applyAndRestart();
    // The numbered try-out gives _NIGHT before the restart and _DESERT after it, while the free
    // one gives _LOVE both times.
    EXPECT_THAT(drawn, ElementsAre("_NIGHT", "_DESERT", "_LOVE", "_LOVE"));
}

TEST_F(ThemeShopTest, ABadMessageIsDroppedAndOneBeyondTheTableWaits) {
    // These fail on a path in the theme name, the wrong case, too few fields, or a number that is
    // not a positive whole one. Each must be cleared without opening a dialog.
    for (const char* message : {"free|../_SEA|a|b", "FREE|_LOVE|a", "free", "hello", "a|0", "a|-1", "a|two", "a|1.5"}) {
        receive(message);
        EXPECT_EQ(game().dialog(), "") << message;
        EXPECT_EQ(ctx().remoteVar.ThemeMessage, "") << message;
    }
    // 7 is accepted in the test above, and 8 is kept in ThemeMessage instead of being cleared.
    receive("a|8");
    EXPECT_EQ(game().dialog(), "");
    EXPECT_EQ(ctx().remoteVar.ThemeMessage, "a|8");
}

TEST_F(ThemeShopTest, FestivalsAreOfferedInTurnAndOnlyOnce) {
    prefs().enable_Valentine.set("true");
    prefs().enable_Diwali.set("true");
    // Both flags are set from the start, yet each call offers a single festival, Diwali first, and
    // the third call offers none.
    for (const char* text : {"Enjoy Diwali Theme !", "Enjoy Valentine Theme !"}) {
        CUtils::TryOutTheme(ctx());
        game().wait(0.5);
        EXPECT_TRUE(sees(text));
        tap("btnClose");
    }
    CUtils::TryOutTheme(ctx());
    EXPECT_EQ(game().dialog(), "");
}

}  // namespace
}  // namespace quorbly
