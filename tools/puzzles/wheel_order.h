// The order in which a puzzle's letters stand on the wheel.
#pragma once

#include <string>

#include "lexicon.h"
#include "platform/engine/core/random.h"
#include "puzzle.h"

namespace quorbly {

/// Fisher-Yates, because std::shuffle differs between standard libraries.
void shuffleItems(auto& items, Random& random) {
    for (int count = static_cast<int>(items.size()); count > 1; --count) {
        std::swap(items[count - 1], items[random.range(0, count)]);
    }
}

/// The puzzle's letters in an order that gives away as little as it can and spells nothing rude, either way round.
std::string arrangeWheel(const Puzzle& puzzle, const Lexicon& lexicon, Random& random);

}  // namespace quorbly
