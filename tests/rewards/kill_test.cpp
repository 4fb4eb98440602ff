#include <gtest/gtest.h>

#include "player/kill_sweep.h"

namespace quorbly {
namespace {

constexpr Position kSecondPuzzle{0, 0, 1};

/// Home's Play, and whatever the board then shows by itself.
void playOn(Player& player) {
    player.tap("guestButton");
    player.waitUntil([&] { return !player.game().puzzle().value_or(Driver::Puzzle{}).answers.empty(); });
    player.game().wait(6);
}

void winSecondPuzzle(Player& player) {
    player.hasReached(kSecondPuzzle);
    player.setCoins(300);
    player.startPuzzle();
    player.waitForVideoReady();
    player.solvePuzzle();
    player.waitUntil([&] { return player.game().canTap("claimButton"); });
}

/// Play opens the won puzzle again, solved with its claim or still to be solved.
bool offersWinPanelClaim(Player& player) {
    playOn(player);
    return player.game().canTap("claimButton") || player.prefs().active() == kSecondPuzzle;
}

Reward winPanelClaim() {
    return {
        .name = "the win panel's claim",
        .prepare = winSecondPuzzle,
        .take =
            [](Player& player) {
                player.tap("claimButton");
                player.game().wait(2.5);
            },
        .offered = offersWinPanelClaim,
    };
}

// The win is recorded a second after the claim shows, whether the player has claimed or not.
Reward winPanelLeftUnclaimed() {
    return {
        .name = "the win panel's reward left unclaimed",
        .prepare =
            [](Player& player) {
                player.hasReached(kSecondPuzzle);
                player.setCoins(300);
                player.startPuzzle();
                player.solvePuzzle();
            },
        .take = [](Player& player) { player.game().wait(8); },
        .offered = offersWinPanelClaim,
        .framesToWin = 8 * Driver::kFramesPerSecond,
    };
}

Reward winPanelVideoClaim() {
    return {
        .name = "the win panel's video claim",
        .prepare =
            [](Player& player) {
                winSecondPuzzle(player);
                player.tap("claimButtonx10");
                player.waitUntil([&] { return player.game().canTap("sheetConfirm"); });
            },
        .take =
            [](Player& player) {
                player.watchVideo();
                player.game().wait(3);
            },
        .offered = offersWinPanelClaim,
    };
}

struct KilledReward : testing::TestWithParam<Reward> {};

TEST_P(KilledReward, IsPaidOnceWheneverTheGameIsKilled) {
    sweepKills(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rewards, KilledReward,
                         testing::Values(winPanelClaim(), winPanelLeftUnclaimed(), winPanelVideoClaim()),
                         [](const testing::TestParamInfo<Reward>& info) {
                             std::string name;
                             for (const char c : info.param.name) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace quorbly
