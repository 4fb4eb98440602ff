// A puzzle, and the order from which the generator makes one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorbly {

/// How hard a puzzle is.
struct Shape {
    int letters = 0;
    int answers = 0;
};

struct Order {
    Shape shape;
    bool hasCoinLine = false;
    bool hasRequiredLetter = false;
};

/// Every text is in lower case.
struct Puzzle {
    std::string wheel;
    /// In the order of the board's lines.
    std::vector<std::string> answers;
    std::vector<std::string> extras;
    std::optional<char> requiredLetter;
    std::optional<int> coinLine;
};

using Level = std::vector<Puzzle>;

struct PuzzleCategory {
    std::string name;
    std::vector<Level> levels;
};

}  // namespace quorbly
