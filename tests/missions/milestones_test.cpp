/*
 * Solves the last puzzle of a category and checks the reward that follows: a medal paid plainly or
 * doubled by a video, and the finale after the last category. The shared helper stops at the
 * expected dialog, so that each test can note the coins before it claims.
 */
#include "monetization/ads/ad_manager.h"
#include "player/scenario.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {
namespace {

struct MilestonesTest : Scenario {
    const GameSkeleton_Deserialize& content() { return game().engine().instance<GameSkeleton_Deserialize>(); }

    void finishCategory(int category, std::string_view expectedDialog) {
        // Levels and words count from 0, hence the last of each is the total minus one. Only the
        // final puzzle is played; everything before it is set as reached.
        const int level = content().Total_Levels(category) - 1;
        hasReached({category, level, content().Total_Words(category, level) - 1});
        startPuzzle();
        solvePuzzle();
        waitForDialog(expectedDialog);
        game().wait(2);
    }
};

TEST_F(MilestonesTest, ACategorysMedalPaysPlainlyAndThenNoLongerDoubled) {
    finishCategory(1, "Medals");
    EXPECT_TRUE(sees("Explorer"));
    const int coins = game().coins();
    tap("btnClaim");
    // One claim has to disable both buttons, or a second tap could pay the medal twice.
    EXPECT_FALSE(game().canTap("btnWatchAd") || game().canTap("btnClaim"));
    waitForScene("SelectWorld");
    EXPECT_EQ(game().coins(), coins + Const::Category_Completion_Coins);
}

TEST_F(MilestonesTest, ADoubledMedalIsPaidOnlyDoubled) {
    finishCategory(1, "Medals");
    // The video must be loaded before the button is tapped, since the doubled payment depends on
    // watching it.
    waitUntil([&] { return isRewardedVideoReady(ctx()); });
    const int coins = game().coins();
    tap("btnWatchAd");
    tap("sheetConfirm");
    waitForDialog("Coin2X");
    tap("btnClaim");
    game().wait(1.5);
    // Twice the reward in total: a plain payment on top would make it three times.
    EXPECT_EQ(game().coins(), coins + 2 * Const::Category_Completion_Coins);
}

TEST_F(MilestonesTest, TheLastCategoryEndsInTheFinaleAndTheGameStillOpens) {
    finishCategory(content().Total_Categories() - 1, "Zovediriz");
    game().back();
    tap("btnClose");
    waitForScene("SelectWorld");
    EXPECT_TRUE(prefs().AreYouZovediriz());

    restart();
    // No next puzzle exists any more, so each dialog and scene that may look for one is opened in
    // turn. Any error logged on the way fails the test at the end.
    for (const DialogType kind : {DialogType::Mission, DialogType::Seasonal, DialogType::Theme}) {
        game().open(kind);
        tap("btnCross");
    }
    for (const auto& [number, name] : {std::pair{2, "SelectWorld"}, {3, "SelectLevel"}, {4, "Main"}}) {
        game().engine().stage().loadScene(number);
        waitForScene(name);
    }
    waitForPuzzle();
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace quorbly
