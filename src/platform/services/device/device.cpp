/*
 * Answers with the version that the build defines as a macro.
 */
#include "platform/services/device/device.h"

namespace quorbly {

std::string Device::appVersion() {
    return QUORBLY_VERSION;
}

}  // namespace quorbly
