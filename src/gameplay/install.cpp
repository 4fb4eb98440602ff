#include "gameplay/install.h"

namespace quorbly {

void installGameplay(Context& /*ctx*/) {}

}  // namespace quorbly
