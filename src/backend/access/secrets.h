// Random tokens, their hashes, and comparisons that leak nothing through their timing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorbly::backend {

std::string randomHex(std::size_t bytes);
std::string hashOf(std::string_view secret);
bool sameSecret(std::string_view presented, std::string_view expected);
/// Whether a client gets past a key that the operator may have left unset.
bool passesKey(std::string_view presented, std::string_view key);

}  // namespace quorbly::backend
