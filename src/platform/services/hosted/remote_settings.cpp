/*
 * Answers typed lookups from two layers of JSON: overrides first, then the adopted settings. The
 * adopted layer starts from the copy stored by an earlier fetch, or else from the shipped text,
 * and a successful `fetch` replaces it and stores the new text. Getters return the caller's
 * fallback when a key is missing or its value has the wrong type.
 */
#include "platform/services/hosted/remote_settings.h"

#include <limits>

#include "platform/services/wire/json_text.h"

namespace quorbly {

using wire::Json;

RemoteSettings::RemoteSettings(Http& http, std::string url, KeyValueStore& store, std::string_view shipped)
    : http_(http),
      url_(std::move(url)),
      store_(store),
      values_(std::make_unique<Json>()),
      overrides_(std::make_unique<Json>()) {
    // If neither text is an object, the values stay null, and lookups find nothing.
    if (!adopt(store_.get(storeKey()).value_or(""))) adopt(shipped);
}

RemoteSettings::~RemoteSettings() = default;

void RemoteSettings::fetch() {
    http_.get(url_, {*this, [this](const HttpResponse& answer) {
                         // A failed or unreadable answer leaves the values and the stored copy as
                         // they were, and `completed` is not raised.
                         if (!answer.ok() || !adopt(answer.body)) return;
                         // Skips the write when the text is unchanged.
                         if (store_.get(storeKey()) != answer.body) store_.set(storeKey(), answer.body);
                         completed();
                     }});
}

bool RemoteSettings::setOverride(const std::string& key, std::string_view json) {
    // Parses without exceptions, so bad text gives false and keeps any earlier override. A string
    // needs its JSON quotes.
    Json value = Json::parse(json, nullptr, false);
    if (value.is_discarded()) return false;
    (*overrides_)[key] = std::move(value);
    return true;
}

bool RemoteSettings::has(std::string_view key) const {
    const Json* value = find(key);
    // An override of null hides the fetched value: the key counts as absent and the getters fall
    // back.
    return value && !value->is_null();
}

bool RemoteSettings::getBool(std::string_view key, bool fallback) const {
    const Json* value = find(key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

int RemoteSettings::getInt(std::string_view key, int fallback) const {
    const Json* value = find(key);
    // The range is checked before the conversion, which would be undefined for a value such as
    // 3e9. Fractions are cut, so 2.7 gives 2.
    const bool fits = value && value->is_number() && std::abs(value->get<double>()) <= std::numeric_limits<int>::max();
    return fits ? value->get<int>() : fallback;
}

float RemoteSettings::getFloat(std::string_view key, float fallback) const {
    const Json* value = find(key);
    return value && value->is_number() ? value->get<float>() : fallback;
}

std::string RemoteSettings::getString(std::string_view key, std::string_view fallback) const {
    const Json* value = find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

// Replaces the whole set rather than merging, so a key that the new text lacks is gone.
bool RemoteSettings::adopt(std::string_view text) {
    Json values = wire::decodeObject(text);
    if (values.is_null()) return false;
    *values_ = std::move(values);
    return true;
}

const Json* RemoteSettings::find(std::string_view key) const {
    for (const Json* source : {overrides_.get(), values_.get()}) {
        if (const auto found = source->find(key); found != source->end()) return &*found;
    }
    return nullptr;
}

// The address is part of the key, so settings stored from one server are not loaded for another.
std::string RemoteSettings::storeKey() const {
    return "remote_settings@" + url_;
}

}  // namespace quorbly
