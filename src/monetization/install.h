// Makes the ads, the store and the offers known to a game: the component classes, and the events that they answer.
#pragma once

namespace quorbly {

struct Context;

void installMonetization(Context& ctx);

}  // namespace quorbly
