/*
 * Drives the home scene as a scripted player and checks which pop-ups follow an arrival, where the
 * back key leads, and what the menu and the race button do. The scene tests first set up remote
 * options or a reached position, then arrive home, then tap or wait and read which dialog or sheet
 * shows. The teaser tests need no running game: they pass plain values to makeTeaser and
 * chooseTeasers and compare text, fill and order.
 */
#include "framework/scenes/screen_fader.h"
#include "player/scenario.h"
#include "shell/dialogs/teasers.h"

namespace quorbly {
namespace {

using HomeTest = Scenario;

TEST_F(HomeTest, ThePopUpsOfAnArrivalComeOneAtATimeAndOnlyOnce) {
    options.game.remote = {{"special_gifts", R"("Extra_Coins|A true gift|70")"}};
    arriveHome();
    game().wait(1);
    // Opened by hand, this dialog must hold back the gift that the remote option brings; the gift
    // appears after btnClose, and GDPR after the gift is claimed.
    game().open(DialogType::RateUs);
    game().wait(3);
    EXPECT_EQ(game().dialog(), "RateUs");
    tap("btnClose");
    waitForDialog("Gift");
    EXPECT_TRUE(sees("A true gift"));
    tap("btnClaim");
    waitForDialog("GDPR");
    game().back();
    // Back does not dismiss this dialog, so it still shows after the key.
    EXPECT_EQ(game().dialog(), "GDPR");
}

TEST_F(HomeTest, BackAsksAndBackAgainQuitsWithEverythingSaved) {
    hasReached({0, 1, 0});
    arriveHome();
    prefs().ShuffleCount.set(3);
    game().back();
    EXPECT_EQ(game().dialog(), "Quit");
    game().back();
    EXPECT_FALSE(game().running());
    kill();
    EXPECT_EQ(prefs().ShuffleCount(), 3);
}

TEST_F(HomeTest, WithTheExitAdOnTheQuitDialogFollowsTheAd) {
    options.game.remote = {{"exit_ad", "true"}};
    hasReached({0, 1, 0});
    arriveHome();
    game().wait(5);
    game().back();
    EXPECT_EQ(game().sheet(), "ad");
    EXPECT_EQ(game().dialog(), "");
    tap("sheetClose");
    waitForDialog("Quit");
}

TEST_F(HomeTest, APlayerWhoFinishedEverythingCanPlayUseTheMenuAndLeave) {
    hasReached({16, 0, 0});
    prefs().AdsEnable.set(true);
    arriveHome();
    // With one message left, a lookup by the reached category, 16, would run past the end of the
    // list.
    ctx().consts.QuitMission_Msg.resize(1);
    game().back();
    EXPECT_EQ(game().dialog(), "Quit");
    tap("btnNo");
    tap("btnMenu");
    game().wait(0.6);
    EXPECT_TRUE(sees("Legend"));
    tap("btnCloseMenu");
    game().wait(0.6);
    tap("guestButton");
    waitForScene("SelectWorld");
    EXPECT_EQ(prefs().active(), Position{});
}

TEST_F(HomeTest, AfterPlayAgainHomeWaitsForTheRaceButton) {
    hasReached({1, 0, 2});
    arriveHome();
    ctx().consts.MULTIPLAYER_CLICK = true;
    CUtils::LoadScene(ctx(), CommonConst::HOME_SCENE_NO, false);
    game().wait(3);
    EXPECT_EQ(game().dialog(), "");
    tap("MultiplayerBtn");
    EXPECT_EQ(game().dialog(), "MultiPlayerDialog");
    EXPECT_TRUE(sees("Play Again!"));
}

TEST(TeasersTest, EachKindTellsItsShareOfTheWay) {
    const std::vector<std::string> texts{"top {0}", "{0} words", "{0}% left", "{0} in {1}"};
    // The expected values fit indices that count from zero. Word 3 of 7 puzzles fills 3 / 6 = 0.5,
    // and level 1 of 5 leaves 5 - 1 - 1 = 3 levels and fills 1 / 4 = 0.25. With one puzzle the
    // last index is 0, and the fill must be 0 rather than a division by zero.
    const Standing standing{{2, 1, 3}, 7, 5, "Scholar", "61.25", 0.255F};
    const auto with = [&](auto Standing::*field, auto value) {
        Standing changed = standing;
        changed.*field = value;
        return changed;
    };
    const struct {
        TeaserKind kind;
        Standing standing;
        const char* message;
        float fill;
    } cases[] = {
        {TeaserKind::Percentile, standing, "top 61.25", 0.6125F},
        {TeaserKind::Level, standing, "3 words", 0.5F},
        {TeaserKind::Level, with(&Standing::puzzlesInLevel, 4), "3 words", 1},
        {TeaserKind::Level, with(&Standing::puzzlesInLevel, 1), "0 words", 0},
        {TeaserKind::DailyPuzzle, standing, "74% left", 0.255F},
        {TeaserKind::DailyPuzzle, with(&Standing::dailyRatio, 1.F), "You are playing awesome. Keep Progressing!", 1},
        {TeaserKind::Category, standing, "3 in Scholar", 0.25F},
        {TeaserKind::Category, with(&Standing::levelsInCategory, 2), "Very few have cleared next level. Keep Playing!",
         1},
    };
    for (const auto& each : cases) {
        const Teaser teaser = makeTeaser(each.kind, each.standing, texts);
        EXPECT_EQ(teaser.message, each.message);
        EXPECT_FLOAT_EQ(teaser.fill, each.fill) << each.message;
    }
    EXPECT_THAT(makeTeaser(TeaserKind::Category, standing, {}).message, testing::HasSubstr("Keep Progressing"));
}

TEST(TeasersTest, TheDailyPuzzleIsMentionedOnlyOnceItIsBegun) {
    using enum TeaserKind;
    // Order counts in these comparisons. A daily ratio of 0 leaves the daily puzzle out, 0.1 lets
    // it in beside Level but not past Category and Level, and 0.5 puts it first.
    EXPECT_EQ(chooseTeasers(1, 0.1F), (std::array{Level, DailyPuzzle}));
    EXPECT_EQ(chooseTeasers(1, 0), (std::array{Level, Percentile}));
    EXPECT_EQ(chooseTeasers(2, 0.1F), (std::array{Category, Level}));
    EXPECT_EQ(chooseTeasers(2, 0.5F), (std::array{DailyPuzzle, Category}));
}

}  // namespace
}  // namespace quorbly
