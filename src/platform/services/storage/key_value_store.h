// Texts by key that survive a restart.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbly {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    [[nodiscard]] virtual std::optional<std::string> get(std::string_view key) const = 0;
    [[nodiscard]] virtual bool has(std::string_view key) const = 0;
    /// In no particular order.
    [[nodiscard]] virtual std::vector<std::string> keys() const = 0;
    virtual void set(std::string_view key, std::string_view value) = 0;
    virtual void erase(std::string_view key) = 0;
    virtual void clear() = 0;

    /// Asks that this frame's commit be durable. Nothing is written before the frame ends, so a killed process never
    /// leaves half of a frame's changes.
    virtual void save() = 0;
    /// Writes every change since the last commit, all or none. After a failure the changes wait for the next one.
    virtual bool commit() = 0;
    /// Why the last commit failed, in words for the player; empty after a commit that got through.
    [[nodiscard]] virtual std::string failure() const { return {}; }
    /// The keys whose changes wait for a commit that gets through.
    [[nodiscard]] virtual std::vector<std::string> unsavedKeys() const { return {}; }
};

}  // namespace quorbly
