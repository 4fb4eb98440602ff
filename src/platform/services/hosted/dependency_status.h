// Whether the clients of the hosted services can work on this device.
#pragma once

namespace quorbly {

enum class DependencyStatus { Available = 0, UnavailableOther = 7 };

}  // namespace quorbly
