// Values that the operator sets on the server, read by key with a default.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/core/event.h"
#include "platform/services/storage/key_value_store.h"
#include "platform/services/transport/http.h"

namespace quorbly {

class RemoteSettings : public Tracked {
public:
    /// Starts with the values last fetched from `url`, or else with `shipped`, the text of a JSON object.
    RemoteSettings(Http& http, std::string url, KeyValueStore& store, std::string_view shipped = {});
    ~RemoteSettings();

    /// Raised when a fetch has brought values. A failed fetch keeps the old ones and raises nothing.
    Event<> completed;

    void fetch();

    /// Fixes a key's value for this run, whatever the server says. False when `json` is not JSON.
    bool setOverride(const std::string& key, std::string_view json);

    /// Each getter answers `fallback` when the key is absent or holds another type.
    [[nodiscard]] bool has(std::string_view key) const;
    [[nodiscard]] bool getBool(std::string_view key, bool fallback = false) const;
    [[nodiscard]] int getInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float getFloat(std::string_view key, float fallback = 0) const;
    [[nodiscard]] std::string getString(std::string_view key, std::string_view fallback = {}) const;

private:
    bool adopt(std::string_view text);
    [[nodiscard]] const nlohmann::json* find(std::string_view key) const;
    [[nodiscard]] std::string storeKey() const;

    Http& http_;
    std::string url_;
    KeyValueStore& store_;
    std::unique_ptr<nlohmann::json> values_;
    std::unique_ptr<nlohmann::json> overrides_;
};

}  // namespace quorbly
