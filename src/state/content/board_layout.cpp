/*
 * Chooses between one and three columns for the answers, whichever lets the board appear largest
 * in its region. Widths are taken from the last word of each column as its longest, so the answers
 * must already be in the order that SortWords gives.
 */
#include "state/content/board_layout.h"

#include <algorithm>

namespace quorbly {

constexpr int kMaxColumns = 3;

void SortWords(std::vector<std::string>& words) {
    std::ranges::stable_sort(words, {}, &std::string::size);
}

BoardFit GetColumns(std::span<const std::string> answers, Vec2 region) {
    const auto count = static_cast<int>(answers.size());
    BoardFit best;
    for (int columns = 1; columns <= std::min(count, kMaxColumns); ++columns) {
        // This estimate of the rows is generous to one column and can be a row short for three.
        const float height = spanOfCells((count + 1) / columns);
        const float width =
            spanOfCells(GetMaxWordLength(answers, columns)) + static_cast<float>(columns - 1) * kCellSpace;
        const float scale = std::min({1.F, region.x / width, region.y / height});
        // Strictly greater, so among equal scales the fewer columns win.
        if (scale > best.scale) best = {columns, scale};
    }
    return best;
}

int GetMaxWordLength(std::span<const std::string> answers, int columns) {
    int cells = 0;
    for (int column = 0; column < columns; ++column) cells += columnLength(answers, column, columns);
    return cells;
}

int columnLength(std::span<const std::string> answers, int column, int columns) {
    // One past the column's last answer: 7 answers in 3 columns end at 2, 4 and 7. With fewer
    // answers than columns an end can be 0, which gives length 0.
    const std::ptrdiff_t end = (column + 1) * std::ssize(answers) / columns;
    return end > 0 ? static_cast<int>(answers[end - 1].size()) : 0;
}

int columnOfLine(int line, int lines, int columns) {
    return (2 * line + 1) * columns / (2 * lines);
}

}  // namespace quorbly
