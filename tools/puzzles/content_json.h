// The text of the generated content files, with one puzzle or level a line so that a change reads well in a diff.
#pragma once

#include <span>
#include <string>

#include "puzzle.h"

namespace quorbly {

/// The layout of game_data, daily_puzzle_data and pvp_data.
std::string puzzlesJson(std::span<const PuzzleCategory> categories);
/// The layout of game_skeleton.
std::string skeletonJson(std::span<const PuzzleCategory> categories);

}  // namespace quorbly
