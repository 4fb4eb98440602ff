// Trimming, splitting, joining and parsing of texts.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace quorbly {

std::string trim(std::string_view text);
std::string trimEnd(std::string_view text);
/// Both change only the letters A to Z.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// Keeps empty items, so an empty text is one empty item.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// A decimal number with an optional sign, and nothing else but blanks around it.
std::optional<int> parseInt(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

namespace CUtils {

/// No item for an empty text; otherwise empty items are kept.
std::vector<std::string> BuildArrayFromString(std::string_view text, char separator);
/// The same, split at every "||".
std::vector<std::string> BuildArrayFromStringPipe(std::string_view text);
/// Takes "\r\n", "\r" and "\n" alike.
std::vector<std::string> SeparateLines(std::string_view text);

/// Leaves out the items that are empty or, in a list of int, are not numbers.
template <class T = std::string>
requires std::same_as<T, std::string> || std::same_as<T, int> std::vector<T> BuildListFromString(std::string_view text,
                                                                                                 char separator) {
    std::vector<T> list;
    for (std::string& item : BuildArrayFromString(text, separator)) {
        if constexpr (std::same_as<T, int>) {
            if (const std::optional<int> number = parseInt(item)) list.push_back(*number);
        } else if (!item.empty()) {
            list.push_back(std::move(item));
        }
    }
    return list;
}

std::string BuildStringFromCollection(const auto& collection, char separator) {
    return fmt::format("{}", fmt::join(collection, std::string_view{&separator, 1}));
}

}  // namespace CUtils
}  // namespace quorbly
