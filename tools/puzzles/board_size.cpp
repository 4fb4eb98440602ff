#include "board_size.h"

#include <vector>

#include "state/content/board_layout.h"

namespace quorbly {

constexpr Vec2 kRegion{680, 480};
constexpr float kSmallestCell = 42;

bool isReadableBoard(std::span<const std::string> answers) {
    const auto [columns, scale] = GetColumns(answers, kRegion);
    if (scale * kCellSize < kSmallestCell) return false;

    // The scale rests on an estimate, which the lines can exceed once they are dealt into the columns.
    const auto lines = static_cast<int>(answers.size());
    std::vector<int> rows(columns);
    for (int line = 0; line < lines; ++line) {
        const int column = columnOfLine(line, lines, columns);
        const bool tooTall = kRegion.y / spanOfCells(++rows[column]) < scale;
        if (tooTall || std::ssize(answers[line]) > columnLength(answers, column, columns)) return false;
    }
    return true;
}

}  // namespace quorbly
