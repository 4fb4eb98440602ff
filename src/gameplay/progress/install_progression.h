// Registers what surrounds a puzzle: the guides, the extra words, the win panel and the selection scenes.
#pragma once

namespace quorbly {

struct Context;

void installProgression(Context& ctx);

}  // namespace quorbly
