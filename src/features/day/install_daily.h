// Makes the daily bonus, the daily puzzle and the lucky wheel known to a game.
#pragma once

namespace quorbly {

struct Context;

void installDaily(Context& ctx);

}  // namespace quorbly
