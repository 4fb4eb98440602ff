// Which network a client's address stands for, for the limits that count by address.
#pragma once

#include <string>

namespace quorbly::backend {

/// An IPv4 address is one household's, but an IPv6 household is given a whole network, commonly a /64, and may take
/// any address of it: so an IPv6 address counts as its first `ipv6PrefixBits` bits, written as "fd00:1:2:3::/64".
/// Anything that is not a numeric address stands for itself.
std::string networkOf(const std::string& address, int ipv6PrefixBits);

}  // namespace quorbly::backend
