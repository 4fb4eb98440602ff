// Registers the screens of the 1-vs-1 race, and settles what an earlier run left owing: a prize, or a result to hear.
#pragma once

namespace quorbly {

struct Context;

void installMatch(Context& ctx);

}  // namespace quorbly
