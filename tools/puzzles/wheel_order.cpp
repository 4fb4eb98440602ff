/*
 * Finds the letter order by trial: it shuffles the wheel, scores what can be read off it and keeps
 * the order with the lowest score. A score of zero ends the search early; otherwise the best of
 * all tries is returned.
 */
#include "wheel_order.h"

#include <algorithm>
#include <limits>

#include "state/collections/chance.h"

namespace quorbly {
namespace {

constexpr int kTries = 200;
// A weight and not a ban. It exceeds what a single answer of up to 13 letters adds, as 1 << 13 is
// 8192.
constexpr int kUnacceptable = 10'000;

/// How much can be read off the rim. A long answer counts for far more than a short one.
int giveaway(const std::string& wheel, const Puzzle& puzzle, const Lexicon& lexicon) {
    int total = static_cast<int>(std::ranges::count(puzzle.extras, wheel));
    for (const auto& answer : puzzle.answers) {
        if (wheel.find(answer) != std::string::npos) total += kUnacceptable;
    }
    // Doubling the wheel lets a run pass the seam: "tca" becomes "tcatca", which holds "cat" from
    // index 1.
    const std::string rim = wheel + wheel;
    for (const auto& direction : {rim, std::string(rim.rbegin(), rim.rend())}) {
        for (std::size_t start = 0; start < wheel.size(); ++start) {
            for (std::size_t length = kShortestWord; length <= wheel.size(); ++length) {
                const auto run = std::string_view(direction).substr(start, length);
                if (lexicon.isBlocked(run)) total += kUnacceptable;
                // Each further letter doubles the cost: 8 for three letters, 64 for six.
                if (std::ranges::count(puzzle.answers, run) > 0) total += 1 << length;
            }
        }
    }
    return total;
}

}  // namespace

std::string arrangeWheel(const Puzzle& puzzle, const Lexicon& lexicon, Random& random) {
    std::string wheel = puzzle.wheel;
    std::string best;
    int least = std::numeric_limits<int>::max();
    for (int tries = 0; tries < kTries && least > 0; ++tries) {
        Shuffle(random, wheel);
        if (const int score = giveaway(wheel, puzzle, lexicon); score < least) {
            least = score;
            best = wheel;
        }
    }
    return best;
}

}  // namespace quorbly
