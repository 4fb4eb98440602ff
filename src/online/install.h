// Makes the cloud layer and the races known to a game: the component classes, and the events that they answer.
#pragma once

namespace quorbly {

struct Context;

void installOnline(Context& ctx);

}  // namespace quorbly
