#include "board_size.h"

#include <algorithm>
#include <vector>

namespace quorbly {
namespace {

constexpr float kRegionWidth = 680;
constexpr float kRegionHeight = 480;
constexpr float kCell = 100;
constexpr float kGap = 20;
constexpr float kSmallestCell = 42;
constexpr int kMostColumns = 3;

/// A board's size in cells.
struct Extent {
    int columns = 0;
    int rows = 0;
    int cellsAcross = 0;
};

float scaleOf(const Extent& extent) {
    const auto span = [](int cells) { return static_cast<float>(cells) * (kCell + kGap) - kGap; };
    const float width = span(extent.cellsAcross) + static_cast<float>(extent.columns - 1) * kGap;
    return std::min({1.0f, kRegionWidth / width, kRegionHeight / span(extent.rows)});
}

/// The estimate from which the game picks its columns and its scale.
Extent estimate(std::span<const int> lengths, int columns) {
    const int count = static_cast<int>(lengths.size());
    Extent extent{.columns = columns, .rows = (count + 1) / columns};
    for (int column = 1; column <= columns; ++column) extent.cellsAcross += lengths[column * count / columns - 1];
    return extent;
}

/// What the lines take up once they are dealt into the columns, which can be more than the estimate.
Extent measure(std::span<const int> lengths, int columns) {
    const int count = static_cast<int>(lengths.size());
    std::vector<std::vector<int>> dealt(columns);
    for (int line = 0; line < count; ++line) dealt[(2 * line + 1) * columns / (2 * count)].push_back(lengths[line]);
    Extent extent{.columns = columns};
    for (const auto& column : dealt) {
        extent.rows = std::max(extent.rows, static_cast<int>(column.size()));
        extent.cellsAcross += column.back();
    }
    return extent;
}

}  // namespace

bool isReadableBoard(std::span<const int> lengths) {
    Extent best = estimate(lengths, 1);
    for (int columns = 2; columns <= std::min(kMostColumns, static_cast<int>(lengths.size())); ++columns) {
        const Extent extent = estimate(lengths, columns);
        if (scaleOf(extent) > scaleOf(best)) best = extent;
    }
    const Extent real = measure(lengths, best.columns);
    // A line that is wider than its column would run into its neighbours.
    return scaleOf(best) * kCell >= kSmallestCell && scaleOf(real) >= scaleOf(best) &&
           real.cellsAcross <= best.cellsAcross;
}

}  // namespace quorbly
