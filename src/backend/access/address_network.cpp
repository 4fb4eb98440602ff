/*
 * Reduces an address to its network by parsing it, clearing the bits behind the prefix and
 * printing it again, so that different spellings of one IPv6 network give the same text.
 */
#include "backend/access/address_network.h"

#include <algorithm>

#include <arpa/inet.h>
#include <fmt/format.h>

namespace quorbly::backend {

std::string networkOf(const std::string& address, int ipv6PrefixBits) {
    in6_addr bytes{};
    if (inet_pton(AF_INET6, address.c_str(), &bytes) != 1) return address;
    const int bits = std::clamp(ipv6PrefixBits, 0, 128);
    for (int byte = 0; byte < 16; ++byte) {
        const int kept = std::clamp(bits - 8 * byte, 0, 8);
        // The cast keeps the low byte, with its top `kept` bits set: for a /60, byte 7 keeps 4
        // bits, and 0xff00 >> 4 ends in 0xf0.
        bytes.s6_addr[byte] &= static_cast<unsigned char>(0xff00 >> kept);
    }
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(AF_INET6, &bytes, text, sizeof text);
    return fmt::format("{}/{}", text, bits);
}

}  // namespace quorbly::backend
