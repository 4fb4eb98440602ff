// Adds the store, its offers and the gift pop-up to a running game.
#pragma once

namespace quorbly {

struct Context;

void installStore(Context& ctx);

}  // namespace quorbly
