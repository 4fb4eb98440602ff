// Whether the network can be used, and an event for when that changes.
#pragma once

#include "platform/engine/core/event.h"
#include "platform/services/device/device.h"

namespace quorbly {

class KxInternet {
public:
    explicit KxInternet(Device& device) : device_(device) {}

    /// A change is noticed, and announced, only when somebody asks.
    bool CheckInternet();
    bool Status() { return CheckInternet(); }

    Event<bool> OnInternetReachability;

private:
    Device& device_;
    bool oldStatus_ = false;
};

}  // namespace quorbly
