// Texts by key that survive a restart.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorbly {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    [[nodiscard]] virtual std::optional<std::string> get(std::string_view key) const = 0;
    [[nodiscard]] virtual bool has(std::string_view key) const = 0;
    virtual void set(std::string_view key, std::string_view value) = 0;
    virtual void erase(std::string_view key) = 0;
    virtual void clear() = 0;

    /// Asks that this frame's commit be durable. Nothing is written before the frame ends, so a killed process never
    /// leaves half of a frame's changes.
    virtual void save() = 0;
    /// Writes every change since the last commit, all or none. After a failure the changes wait for the next one.
    virtual bool commit() = 0;
};

}  // namespace quorbly
