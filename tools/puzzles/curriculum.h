// The difficulty curve: which puzzles the main game, the daily puzzle and 1-vs-1 are made of.
#pragma once

#include <vector>

#include "puzzle.h"
#include "puzzle_maker.h"

namespace quorbly {

std::vector<PuzzleCategory> makeMainGame(PuzzleMaker& maker);
PuzzleCategory makeDailyPuzzles(PuzzleMaker& maker);
PuzzleCategory makeMatchPuzzles(PuzzleMaker& maker);

}  // namespace quorbly
