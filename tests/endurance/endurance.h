// What the long-running tests share: their size, their seed, and a player who always finds the way to a puzzle.
#pragma once

#include "player/scenario.h"

namespace quorbly {

/// `brief` in an ordinary run, and `full` under scripts/endure.
int rounds(int brief, int full);
/// QUORBLY_SEED, or else 1.
std::uint64_t firstSeed();

/// Knows no dialog by name: it does what a player would who wants to get on with the game.
class Autopilot {
public:
    Autopilot(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

    /// Until the wheel of an unsolved regular puzzle takes input. Throws when that takes minutes of game time.
    void reachPuzzle();
    /// Swipes answers until the board is complete, getting past whatever opens meanwhile.
    void solvePuzzle();
    /// One move towards a puzzle, and a short wait.
    void step();

private:
    [[nodiscard]] bool atPuzzle();
    /// Taps any reachable button of the first of these ids that has one.
    bool tapAny(std::initializer_list<std::string_view> ids);
    void leaveDialog();

    Player& player_;
    Random random_;
};

}  // namespace quorbly
