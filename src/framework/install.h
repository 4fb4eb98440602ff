// Makes the app frame's component classes known to a game's templates.
#pragma once

namespace quorbly {

struct Context;

void installFramework(Context& ctx);

}  // namespace quorbly
