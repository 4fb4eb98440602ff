// Makes the shell's screens known to a game: the component classes, and the events that they answer.
#pragma once

namespace quorbly {

struct Context;

void installShell(Context& ctx);

}  // namespace quorbly
