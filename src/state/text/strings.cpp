/*
 * Small text helpers on which the placeholder, time and list code builds. Both public number
 * parsers share parseNumber, which trims first and then demands that the whole rest is a number.
 * The CUtils functions are built on split and differ from it mainly in how they treat an empty
 * text or line ends.
 */
#include "state/text/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quorbly {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result{text};
    for (char& letter : result) {
        // Only the 26 letters from fromA on are moved, by their distance from it; other bytes,
        // including those of multi-byte characters, stay as they are.
        if (letter >= fromA && letter <= fromA + ('z' - 'a')) letter = static_cast<char>(letter - fromA + toA);
    }
    return result;
}

template <class T>
std::optional<T> parseNumber(std::string_view text) {
    std::string digits = trim(text);
    // std::from_chars takes a minus but no plus, so one plus is removed. "+-5" keeps its plus and
    // is therefore refused instead of being read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    T number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Checking stop refuses trailing characters, as in "12a", and error covers empty and
    // overflowing input. std::from_chars also reads "inf" and "nan" as double, which isfinite
    // turns away.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::string trim(std::string_view text) {
    // For a text of blanks the search gives npos; std::min turns that into the full length, since
    // remove_prefix must not go past the end.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return trimEnd(text);
}

std::string trimEnd(std::string_view text) {
    // When nothing but blanks is found, npos + 1 wraps to 0 and the result is empty.
    return std::string{text.substr(0, text.find_last_not_of(kBlanks) + 1)};
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> items;
    // An empty separator skips the loop, which could otherwise never advance, and gives the whole
    // text as one item.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        items.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    items.emplace_back(text);
    return items;
}

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parseNumber<double>(text);
}

std::vector<std::string> CUtils::BuildArrayFromString(std::string_view text, char separator) {
    if (text.empty()) return {};
    return split(text, {&separator, 1});
}

std::vector<std::string> CUtils::BuildArrayFromStringPipe(std::string_view text) {
    if (text.empty()) return {};
    return split(text, "||");
}

std::vector<std::string> CUtils::SeparateLines(std::string_view text) {
    // Pairs are joined into one '\n' before single '\r' characters are replaced; otherwise
    // "a\r\nb" would gain an empty line in the middle.
    std::string unified = BuildStringFromCollection(split(text, "\r\n"), '\n');
    std::ranges::replace(unified, '\r', '\n');
    return split(unified, "\n");
}

}  // namespace quorbly
