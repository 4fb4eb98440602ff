// How a transport says that a server's certificate is not trusted, so that the game tells the player that rather than
// that the network is down.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace quorbly {

inline constexpr std::string_view kUntrustedServer = "The server's certificate is not trusted";

/// The error of a connection refused for its certificate, with the reason, such as "certificate has expired".
inline std::string untrustedServer(std::string_view reason) {
    return fmt::format("{} ({})", kUntrustedServer, reason);
}

inline bool isUntrustedServer(std::string_view error) {
    return error.starts_with(kUntrustedServer);
}

}  // namespace quorbly
