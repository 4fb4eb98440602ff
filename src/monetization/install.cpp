#include "monetization/install.h"

namespace quorbly {

void installMonetization(Context& /*ctx*/) {}

}  // namespace quorbly
