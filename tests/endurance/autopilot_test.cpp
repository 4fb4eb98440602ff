#include "endurance/endurance.h"

namespace quorbly {
namespace {

using AutopilotTest = Scenario;

// A player who has finished the game goes forward through the lists rather than back, so a finger that an earlier
// action left down, with the list of a level dragged out of sight under it, must not stop the way to a puzzle.
TEST_F(AutopilotTest, LiftsAFingerLeftDownOverTheListOfALevel) {
    hasReached({categories(), 0, 0});
    prefs().AreYouZovediriz.set(true);
    arriveHome();
    tap("guestButton");
    waitForScene("SelectWorld");
    tap("button");
    waitForScene("SelectLevel");
    game().press({360, 700});
    game().move({360, 100});
    game().move({360, 50});
    game().frames(10);
    ASSERT_FALSE(game().canTap("OnButtonClick"));

    Autopilot pilot(*this, firstSeed());
    pilot.reachPuzzle();
    EXPECT_EQ(game().scene(), "Main");
}

}  // namespace
}  // namespace quorbly
