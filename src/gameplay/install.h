// Makes the puzzle screens known to a game: the component classes, and the events that they answer.
#pragma once

namespace quorbly {

struct Context;

void installGameplay(Context& ctx);

}  // namespace quorbly
