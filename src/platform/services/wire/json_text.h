// JSON as it crosses the wire, where the other side may send anything.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quorbly::wire {

using Json = nlohmann::json;

/// Copying, comparing and printing JSON recurse, so deep nesting would overflow the stack.
inline bool nestsTooDeeply(std::string_view text) {
    constexpr int kMaxDepth = 16;
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char c = text[i];
        if (c == '"') quoted = !quoted;
        if (quoted && c == '\\') ++i;
        if (!quoted && (c == '[' || c == '{')) ++depth;
        if (!quoted && (c == ']' || c == '}')) --depth;
    }
    return depth > kMaxDepth;
}

/// Null unless the text is a JSON object.
inline Json decodeObject(std::string_view text) {
    if (nestsTooDeeply(text)) return nullptr;
    Json value = Json::parse(text, nullptr, false);
    return value.is_object() ? std::move(value) : Json();
}

/// Bytes that are not UTF-8 become replacement characters.
inline std::string encode(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Empty unless `object` has a text under that key.
inline std::string textAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace quorbly::wire
