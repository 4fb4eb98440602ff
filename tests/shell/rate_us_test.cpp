#include "player/scenario.h"
#include "state/prefs/flags.h"

namespace quorbly {
namespace {

using RateUsTest = Scenario;

TEST_F(RateUsTest, TwoQuickTapsOpenTheStoreOnceAndTheRatingSurvivesARestart) {
    arriveHome();
    game().open(DialogType::RateUs);
    tap("btnRate");
    tap("btnRate");
    waitForDialog("");
    EXPECT_THAT(game().device().openedUrls, testing::ElementsAre(testing::EndsWith("id=com.quorbly.game")));

    restart();
    EXPECT_TRUE(CUtils::IsGameRated(ctx()));
}

}  // namespace
}  // namespace quorbly
