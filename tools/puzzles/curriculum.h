// The difficulty curve: which puzzles the main game, the daily puzzle and 1-vs-1 are made of.
#pragma once

#include <vector>

#include "puzzle.h"
#include "puzzle_maker.h"

namespace quorbly {

struct Curriculum {
    std::vector<PuzzleCategory> game;
    PuzzleCategory daily;
    PuzzleCategory matches;
};

Curriculum makeCurriculum(PuzzleMaker& maker);

}  // namespace quorbly
