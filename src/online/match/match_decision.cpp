/*
 * Derives this player's result from both sides' states. The order of the checks matters: an end
 * message settles the race before scores are compared.
 */
#include "online/match/match_decision.h"

#include <cmath>

namespace quorbly {
namespace {

Verdict announce(bool won) {
    return won ? Verdict{kWon, kWon} : Verdict{kLose, kLose};
}

}  // namespace

std::optional<Verdict> decideMatch(const Standing& mine, const ReceivedMessage& theirs) {
    if (mine.isGameOver) return std::nullopt;
    if (!theirs.endResult.empty() && !mine.finalSent) return std::nullopt;
    // The message holds the sender's own result, so it is inverted here.
    if (theirs.endResult == kWon) return Verdict{.record = kLose};
    if (theirs.endResult == kLose) return Verdict{.record = kWon};
    if (!theirs.GameOver) return std::nullopt;

    const int oppScore = theirs.score.value_or(0);
    const double oppTs = std::floor(theirs.ts);
    const double myTs = std::floor(mine.stamp);
    if (theirs.endResult.empty()) {
        // Both lose a race without points: claiming the win makes the other side record its loss.
        if (oppScore <= 0 && mine.score <= 0) return Verdict{.record = kLose, .send = kWon};
        // On equal scores the earlier stamp wins. Stamps of 1200.7 and 1200.2 both floor to 1200,
        // which goes to this side.
        if (oppScore == mine.score && oppTs > 0 && myTs >= 0) return announce(myTs <= oppTs);
    }
    if (!mine.isGameRunning) return std::nullopt;
    return announce(oppScore <= mine.score);
}

}  // namespace quorbly
