/*
 * Plays a new player through the puzzles in order, checking that the frontier and the count of
 * solved puzzles advance together. A full run goes on to the end of the game and also compares the
 * memory in use with that after 50 puzzles.
 */
#include <fstream>

#include "endurance/endurance.h"

namespace quorbly {
namespace {

long residentPages() {
    long size = 0;
    long resident = 0;
    // The total size comes first and has to be read to reach the resident part; both are counted
    // in pages.
    std::ifstream{"/proc/self/statm"} >> size >> resident;
    return resident;
}

using WalkTest = Scenario;

TEST_F(WalkTest, ANewPlayerSwipesThroughThePuzzlesInOrder) {
    constexpr int kSettledAfter = 50;
    const int puzzles = rounds(30, std::numeric_limits<int>::max());
    Autopilot pilot(*this, firstSeed());
    arriveHome();
    long settledPages = 0;
    int solved = 0;
    while (solved < puzzles && prefs().unlocked().category < categories()) {
        pilot.reachPuzzle();
        const Position frontier = prefs().unlocked();
        ASSERT_EQ(prefs().active(), frontier);
        pilot.solvePuzzle();
        waitUntil([&] { return prefs().unlocked() > frontier; });
        ASSERT_EQ(prefs().WordNumber(), ++solved);
        // Kept events would pile up and count as growth of the game.
        analytics.events.clear();
        if (solved == kSettledAfter) settledPages = residentPages();
    }
    EXPECT_THAT(errors, testing::IsEmpty());
    // A brief run leaves here after 30 puzzles, with settledPages still 0, so the division below
    // is not reached.
    if (solved == puzzles) return;

    for (int step = 0; step < 100 && game().dialog() != "Zovediriz"; ++step) pilot.step();
    EXPECT_EQ(game().dialog(), "Zovediriz");
    const double growth = static_cast<double>(residentPages()) / static_cast<double>(settledPages);
    std::cout << solved << " puzzles; memory at the end is " << growth << " times that after " << kSettledAfter << '\n';
    EXPECT_LE(growth, 1.2);
}

}  // namespace
}  // namespace quorbly
