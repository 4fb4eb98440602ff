// Whether a board is comfortable to read on the smallest screen.
#pragma once

#include <span>
#include <string>

namespace quorbly {

/// Whether these answers, shortest first, get large enough cells and all stay inside the board's region.
bool isReadableBoard(std::span<const std::string> answers);

}  // namespace quorbly
