// Makes the daily features and themes known to a game: the component classes, and the events that they answer.
#pragma once

namespace quorbly {

struct Context;

void installFeatures(Context& ctx);

}  // namespace quorbly
