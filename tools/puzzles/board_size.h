// Whether a board is comfortable to read on the smallest screen.
#pragma once

#include <span>

namespace quorbly {

/// Whether answers of these lengths, shortest first, get large enough cells and all stay inside the board's region.
bool isReadableBoard(std::span<const int> lengths);

}  // namespace quorbly
