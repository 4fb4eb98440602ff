/*
 * Plays through scenarios and counts the analytics events sent on the way, matching name,
 * parameter and value together, so that both a missing report and a repeated one fail.
 */
#include "player/scenario.h"

namespace quorbly {
namespace {

using AnalyticsTest = Scenario;

TEST_F(AnalyticsTest, AWinReportsItsProgressAndItsClaims) {
    hasReached({0, 0, 2});
    startPuzzle();
    solvePuzzle();
    tap("claimButton");
    // The claim leads on to the next puzzle, whose win completes the level and opens its dialog.
    solvePuzzle();
    waitForDialog("LevelUp");
    // Two puzzles are solved but each event is expected once, so one sent again at the second win
    // would fail here.
    for (const AnalyticsEvent& event : std::initializer_list<AnalyticsEvent>{{"words", "selected", "3"},
                                                                             {"progress", "word_complete", "3"},
                                                                             {"extraClaim", "claimShown", "10x"},
                                                                             {"extraClaim", "claimClick", "None"},
                                                                             {"activity", "event", "level_complete"}}) {
        EXPECT_EQ(timesSent(event), 1) << event.name << ' ' << event.parameter << ' ' << event.value;
    }
}

TEST_F(AnalyticsTest, APromotionAndTheDailyPuzzleAreReported) {
    hasReached({0, 1, 0});
    arriveHome();
    game().open(DialogType::Settings);
    tap("btnTessalyPromo");
    tap("btnSave");
    tap("btnDailyPuzzle");
    tap("btnPlay");
    waitForPuzzle();
    // One tap on the promotion sends two events, a general click and one that names what was
    // promoted.
    EXPECT_EQ(timesSent({"activity", "event", "promoclick"}), 1);
    EXPECT_EQ(timesSent({"activity", "cross_promotion", "tessaly"}), 1);
    EXPECT_EQ(timesSent({"activity", "event", "dailypuzzle"}), 1);
}

}  // namespace
}  // namespace quorbly
