/*
 * Wraps libsodium for random tokens, hashes and comparisons, all exchanged as lower-case hex text.
 * Both `randomHex` and `hashOf` start the library themselves, so callers need no set-up.
 */
#include "backend/access/secrets.h"

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <sodium.h>

namespace quorbly::backend {
namespace {

void startSodium() {
    // Calling `sodium_init` again is harmless: it returns 1 when the library is already running,
    // and only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string hexOf(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

// The text is twice as long as the number of bytes: 16 bytes give 32 digits.
std::string randomHex(std::size_t bytes) {
    startSodium();
    std::vector<unsigned char> buffer(bytes);
    randombytes_buf(buffer.data(), buffer.size());
    return hexOf(buffer);
}

std::string hashOf(std::string_view secret) {
    startSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return hexOf(hash);
}

bool sameSecret(std::string_view presented, std::string_view expected) {
    const std::string left = hashOf(presented);
    // `sodium_memcmp` needs equal lengths. Hashing both sides gives that whatever length was
    // presented.
    return sodium_memcmp(left.data(), hashOf(expected).data(), left.size()) == 0;
}

bool passesKey(std::string_view presented, std::string_view key) {
    return key.empty() || sameSecret(presented, key);
}

}  // namespace quorbly::backend
