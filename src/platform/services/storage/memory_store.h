// A key-value store that lasts as long as its object.
#pragma once

#include "platform/services/storage/key_value_store.h"
#include "platform/services/storage/string_map.h"

namespace quorbly {

// Keeps its texts in a hash map only, where a change is visible to the next read at once.
class MemoryStore final : public KeyValueStore {
public:
    [[nodiscard]] std::optional<std::string> get(std::string_view key) const override;
    [[nodiscard]] bool has(std::string_view key) const override { return values_.contains(key); }
    [[nodiscard]] std::vector<std::string> keys() const override;
    void set(std::string_view key, std::string_view value) override;
    // Erasing by key takes the map's own key type, unlike the lookups.
    void erase(std::string_view key) override { values_.erase(std::string{key}); }
    void clear() override { values_.clear(); }
    void save() override {}
    // Nothing waits to be written, so a commit cannot fail.
    bool commit() override { return true; }

private:
    StringMap<std::string> values_;
};

}  // namespace quorbly
