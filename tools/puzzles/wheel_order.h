// The order in which a puzzle's letters stand on the wheel.
#pragma once

#include <string>

#include "lexicon.h"
#include "platform/engine/core/random.h"
#include "puzzle.h"

namespace quorbly {

/// The puzzle's letters in an order that gives away as little as it can and spells nothing rude, either way round.
std::string arrangeWheel(const Puzzle& puzzle, const Lexicon& lexicon, Random& random);

}  // namespace quorbly
