// Registers the screens of the 1-vs-1 race, and pays a prize that an earlier run left owing.
#pragma once

namespace quorbly {

struct Context;

void installMatch(Context& ctx);

}  // namespace quorbly
