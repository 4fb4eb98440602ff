/*
 * Copies texts into and out of the hash map, so callers never hold references into it.
 */
#include "platform/services/storage/memory_store.h"

namespace quorbly {

std::optional<std::string> MemoryStore::get(std::string_view key) const {
    // The map's transparent hash lets the view be searched for directly.
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> MemoryStore::keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void MemoryStore::set(std::string_view key, std::string_view value) {
    // An existing key has its value replaced.
    values_.insert_or_assign(std::string{key}, std::string{value});
}

}  // namespace quorbly
