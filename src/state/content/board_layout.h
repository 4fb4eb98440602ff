// How a puzzle's answers are ordered, dealt into columns and scaled to fit the board's region.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/engine/core/geometry.h"

namespace quorbly {

/// The side of a cell and the gap between two, at scale 1. Columns stand two gaps apart.
inline constexpr float kCellSize = 100;
inline constexpr float kCellSpace = 20;

struct BoardFit {
    int columns = 1;
    float scale = 0;

    bool operator==(const BoardFit&) const = default;
};

/// Into answer order: shortest first, and equally long ones as they came. Lines are numbered in this order.
void SortWords(std::vector<std::string>& words);

// The functions below take the answers in answer order.

/// The number of columns that gives the largest cells; the fewest among equals.
BoardFit GetColumns(std::span<const std::string> answers, Vec2 region);
/// The board's width in cells.
int GetMaxWordLength(std::span<const std::string> answers, int columns);
/// A column's width in cells: that of the answer which ends its share of the list.
int columnLength(std::span<const std::string> answers, int column, int columns);
int columnOfLine(int line, int lines, int columns);

/// The length of a row of cells at scale 1.
constexpr float spanOfCells(int cells) {
    return static_cast<float>(cells) * (kCellSize + kCellSpace) - kCellSpace;
}

}  // namespace quorbly
