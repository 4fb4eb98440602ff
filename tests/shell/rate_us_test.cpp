/*
 * Checks that the rating dialog opens the store page once, and that both a rating and a dismissal
 * are remembered after a restart.
 */
#include "player/scenario.h"
#include "state/prefs/flags.h"

namespace quorbly {
namespace {

struct RateUsTest : Scenario {
    RateUsTest() {
        hasReached({0, 1, 0});
        arriveHome();
        game().wait(3);
    }
};

TEST_F(RateUsTest, TwoQuickTapsOpenTheStoreOnceAndTheRatingSurvivesARestart) {
    game().open(DialogType::RateUs);
    tap("btnRate");
    // No time passes between the two taps, and ElementsAre with one matcher fails if a second
    // address was opened.
    tap("btnRate");
    waitForDialog("");
    EXPECT_THAT(game().device().openedUrls, testing::ElementsAre(testing::EndsWith("id=com.quorbly.game")));

    restart();
    EXPECT_TRUE(CUtils::IsGameRated(ctx()));
}

TEST_F(RateUsTest, EveryWayOfClosingItKeepsItQuietInLaterRuns) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Not now", [this] { tap("btnClose"); }},
        {"the cross", [this] { tap("btnCross"); }},
        {"the overlay", [this] { tap("overlay"); }},
        {"the back key", [this] { game().back(); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        // The way tried before has set this flag, and it survives the restart. Without clearing
        // it, the later ways would pass even if they stored nothing.
        prefs().IsTempRateUsHide.set(false);
        game().open(DialogType::RateUs);
        close();
        waitForDialog("");
        restart();
        EXPECT_TRUE(prefs().IsTempRateUsHide());
        EXPECT_FALSE(CUtils::IsGameRated(ctx()));
    }
}

}  // namespace
}  // namespace quorbly
