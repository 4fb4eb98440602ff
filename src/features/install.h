// Makes the engagement features known to a game: their component classes, and the events that they answer.
#pragma once

namespace quorbly {

struct Context;

void installFeatures(Context& ctx);

}  // namespace quorbly
