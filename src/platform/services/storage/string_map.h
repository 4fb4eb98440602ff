// A hash map with text keys that is searched without copying the key.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quorbly {

struct StringHash : std::hash<std::string_view> {
    using is_transparent = void;
};

template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace quorbly
