// Kills the game at every frame of a reward, from the tap until what it pays has landed, and restarts each time to
// see what the player was paid and what the game still offers.
#pragma once

#include <functional>
#include <string>

#include "player/player.h"

namespace quorbly {

struct Holdings {
    int coins = 0;
    int spins = 0;

    bool operator==(const Holdings&) const = default;
    Holdings operator-(const Holdings& other) const { return {coins - other.coins, spins - other.spins}; }
};

struct Reward {
    std::string name;
    /// Brings a fresh player to the moment before the tap.
    std::function<void(Player&)> prepare;
    /// Taps, and plays on until all that the tap pays has landed.
    std::function<void(Player&)> take;
    /// Asked on Home after a restart: whether the game offers the same reward again. Empty for a reward that nothing
    /// but its own dialog offers, or that may be taken again.
    std::function<bool(Player&)> offered;
    /// The frames of `take` that a kill may cut before the reward is won: those before the game has seen the tap.
    int framesToWin = 2;
};

inline void PrintTo(const Reward& reward, std::ostream* out) {
    *out << reward.name;
}

/// Fails for each frame at which a kill, once the reward is won, leaves it other than paid exactly as an uncut run pays
/// it and no longer offered. Before that, a kill may also leave what a kill before the tap leaves.
void sweepKills(const Reward& reward);

}  // namespace quorbly
