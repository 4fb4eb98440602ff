// How a race between two people ends. There is no referee: the side that hears the other's final message decides.
#pragma once

#include "online/match/match_messages.h"

namespace quorbly {

/// This player's side of the race.
struct Standing {
    int score = 0;
    double stamp = 0;  ///< Of the last scoring, in milliseconds.
    bool isGameRunning = true;
    bool isGameOver = false;
    /// This side has sent its final message, without which the other side cannot have decided the race.
    bool finalSent = false;
};

struct Verdict {
    std::string record;  ///< This player's result.
    std::string send;    ///< The result to claim in an end message; empty when the other side has decided already.

    bool operator==(const Verdict&) const = default;
};

/// Nothing while the race goes on, or once it has been decided. An end message counts only once this side has sent its
/// final message, as an honest opponent decides only on that.
std::optional<Verdict> decideMatch(const Standing& mine, const ReceivedMessage& theirs);

}  // namespace quorbly
