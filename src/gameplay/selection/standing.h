// How a category, a level or a puzzle stands against the frontier: everything up to it is open, the rest is locked.
#pragma once

#include "state/position.h"

namespace quorbly {

enum class Standing { Completed, Current, Locked };

constexpr Standing puzzleStanding(Position puzzle, Position frontier) {
    if (puzzle == frontier) return Standing::Current;
    return puzzle < frontier ? Standing::Completed : Standing::Locked;
}

constexpr Standing levelStanding(int category, int level, Position frontier) {
    return puzzleStanding({category, level, frontier.puzzle}, frontier);
}

constexpr Standing categoryStanding(int category, Position frontier) {
    return levelStanding(category, frontier.level, frontier);
}

}  // namespace quorbly
