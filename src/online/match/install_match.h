// Registers the screens of the 1-vs-1 race, and connects the race to the board.
#pragma once

namespace quorbly {

struct Context;

void installMatch(Context& ctx);

}  // namespace quorbly
