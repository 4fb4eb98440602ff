#include "rewards/kill_sweep.h"

#include <gtest/gtest.h>

namespace quorbly {
namespace {

/// Long enough for a flight that a restart starts, or that an earlier run left owing, to land.
constexpr double kLandingSeconds = 2.5;
/// No reward takes longer than this to land.
constexpr int kMostFrames = 30 * Driver::kFramesPerSecond;

Holdings holdingsOf(Player& player) {
    return {player.game().coins(), player.prefs().TotalSpinFreeTurn()};
}

std::string describe(Holdings paid) {
    return fmt::format("{} coins and {} spins", paid.coins, paid.spins);
}

struct Outcome {
    Holdings paid;
    bool offered = false;
    bool cut = false;
};

/// One life that is killed after `frames` frames of the reward, or at its end when that comes first.
Outcome killAfter(const Reward& reward, std::optional<int> frames) {
    Player player;
    reward.prepare(player);
    const Holdings before = holdingsOf(player);
    Outcome outcome;
    if (frames) player.game().cutAfter(*frames);
    try {
        reward.take(player);
    } catch (const RunCut&) {
        outcome.cut = true;
    }
    player.kill();
    player.arriveHome();

    player.game().wait(kLandingSeconds);
    outcome.paid = holdingsOf(player) - before;
    outcome.offered = reward.offered && reward.offered(player);
    return outcome;
}

}  // namespace

void sweepKills(const Reward& reward) {
    const Outcome whole = killAfter(reward, std::nullopt);
    ASSERT_FALSE(whole.offered) << reward.name << " is offered again after it has landed";
    const Outcome untouched = killAfter(reward, 0);
    ASSERT_NE(whole.paid, untouched.paid) << reward.name << " pays nothing";
    // Before the tap, whatever was owed already is paid, and the reward is offered again only when it was not.
    ASSERT_TRUE(!reward.offered || (untouched.paid == Holdings{}) == untouched.offered)
        << reward.name << ": a kill before the tap paid " << describe(untouched.paid);

    for (int frame = 1; frame < kMostFrames; ++frame) {
        const Outcome cut = killAfter(reward, frame);
        const bool won = frame >= reward.framesToWin;
        if (won || cut.paid != untouched.paid || cut.offered != untouched.offered) {
            EXPECT_EQ(cut.paid, whole.paid) << reward.name << ": a kill " << frame << " frames after the tap paid "
                                            << describe(cut.paid) << " rather than " << describe(whole.paid);
            EXPECT_FALSE(cut.offered) << reward.name << ": a kill " << frame << " frames after the tap paid "
                                      << describe(cut.paid) << " and left it offered again";
        }
        if (!cut.cut) return;
    }
    ADD_FAILURE() << reward.name << " had not landed after " << kMostFrames << " frames";
}

}  // namespace quorbly
