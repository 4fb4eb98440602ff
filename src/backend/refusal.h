// How a service turns a request down.
#pragma once

#include <stdexcept>

#include "platform/services/wire/routes.h"

namespace quorbly::backend {

/// Thrown before anything has changed. The client is told the status and the reason.
struct Refusal : std::runtime_error {
    Refusal(wire::Status code, const std::string& reason) : std::runtime_error(reason), status(code) {}

    wire::Status status;
};

inline void require(bool condition, wire::Status status, const char* reason) {
    if (!condition) throw Refusal(status, reason);
}

}  // namespace quorbly::backend
