// Kills the game wherever a reward could leave files of its own, from the tap until what it pays has landed, and
// restarts each time to see what the player was paid and what the game still offers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

class FolderWatch;

/// Notes which frames write to a player's data folder, while it lives. A kill leaves the files as the last frame that
/// wrote before it left them, so whatever a kill can leave, a kill just before a frame that writes leaves too.
class WriteLog : public Tracked {
public:
    explicit WriteLog(Player& player);
    ~WriteLog();

    /// Counted from 1, the first frame after the log was made.
    [[nodiscard]] const std::vector<int>& frames() const { return frames_; }

private:
    std::unique_ptr<FolderWatch> watch_;
    std::vector<int> frames_;
};

/// Of each run of frames that leave the same files, the last, by which the most is won: the frame before each one
/// that writes. A kill before the first frame is left out.
std::vector<int> killsBeforeEachWrite(const std::vector<int>& writes);

/// Those of the frames that wrote which are `frame` or earlier: what a life killed after `frame` writes, when it runs
/// as the one that wrote them did.
std::vector<int> writesUpTo(const std::vector<int>& writes, int frame);

/// Fails for each frame at which a kill, once the reward is won, leaves it other than paid exactly as an uncut run pays
/// it and no longer offered. Before that, a kill may also leave what a kill before the tap leaves. Since a restart
/// sees only the data folder, it kills only before each frame that writes there: every other kill leaves the same
/// files as one of those.
void sweepKills(const Reward& reward);

}  // namespace quorbly
