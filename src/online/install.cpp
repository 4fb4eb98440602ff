#include "online/install.h"

namespace quorbly {

void installOnline(Context& /*ctx*/) {}

}  // namespace quorbly
