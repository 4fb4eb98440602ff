// Enumerations by the names that templates and commands use.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace quorbly {

/// `names` lists the enumerators in the order of their values, from 0.
template <class Enum>
std::optional<Enum> enumFromName(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

}  // namespace quorbly
