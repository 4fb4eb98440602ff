// Where a puzzle stands in the game.
#pragma once

#include <compare>

namespace quorbly {

/// All three count from 0. Positions compare in the order of play.
struct Position {
    int category = 0;
    int level = 0;
    int puzzle = 0;

    auto operator<=>(const Position&) const = default;
};

}  // namespace quorbly
