/*
 * Texts are copied piece by piece into a result while placeholders are replaced by their
 * arguments. fillPlaceholders finds each candidate between braces, fill picks the argument, and
 * parseLayout and layOut shape it if it is a number. An empty optional from fill means that the
 * placeholder is not usable and its characters are kept.
 */
#include "state/text/format_text.h"

#include <algorithm>

#include <fmt/format.h>

#include "state/text/strings.h"

namespace quorbly {
namespace {

constexpr int kMaxDigits = 20;

struct NumberLayout {
    int wholeDigits = 1;
    int decimals = 0;
};

std::optional<NumberLayout> parseLayout(std::string_view layout) {
    if (layout.empty()) return std::nullopt;
    // A layout of zeros and points is measured directly: "0.00" gives 1 whole digit and 2
    // decimals, "00" gives 2 and 0. Without a point, whole takes the entire layout and the count
    // of decimals is 0.
    if (layout.find_first_not_of("0.") == std::string_view::npos) {
        const std::string_view whole = layout.substr(0, layout.find('.'));
        const auto decimals = std::ranges::count(layout.substr(whole.size()), '0');
        return NumberLayout{static_cast<int>(whole.size()), static_cast<int>(decimals)};
    }
    const std::optional<int> count = parseInt(layout.substr(1));
    if (!count || *count < 0 || *count > kMaxDigits) return std::nullopt;
    if (layout.front() == 'D') return NumberLayout{.wholeDigits = *count};
    if (layout.front() == 'F') return NumberLayout{.decimals = *count};
    return std::nullopt;
}

std::string layOut(double number, NumberLayout layout) {
    // The width covers the sign and the point as well, since zero padding fills up the total
    // length. For -5 with D2 it is 1 + 2 = 3, which gives "-05". D0 would give a width of 0, hence
    // the minimum of 1.
    const int width = (number < 0 ? 1 : 0) + layout.wholeDigits + (layout.decimals > 0 ? 1 + layout.decimals : 0);
    return fmt::format("{:0{}.{}f}", number, std::max(width, 1), layout.decimals);
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> fill(std::string_view placeholder, std::initializer_list<TextArgument> arguments) {
    const std::size_t colon = placeholder.find(':');
    const std::optional<int> index = parseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    const TextArgument& argument = std::data(arguments)[*index];
    const auto layout = colon == std::string_view::npos ? std::nullopt : parseLayout(placeholder.substr(colon + 1));
    const std::optional<double> number = argument.number();
    // An unknown layout, or a layout on a text or truth value, does not reject the placeholder;
    // the argument is written plainly.
    return layout && number ? layOut(*number, *layout) : argument.text();
}

}  // namespace

std::string fillPlaceholders(std::string_view pattern, std::initializer_list<TextArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and is not
        // filled.
        const bool escaped = pattern.starts_with("{{") || pattern.starts_with("}}");
        const std::size_t close = !escaped && pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        const auto filled =
            close == std::string_view::npos ? std::nullopt : fill(pattern.substr(1, close - 1), arguments);
        if (filled) {
            result += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            // After a failed placeholder only its opening brace is consumed and scanning goes on
            // right behind it. In "{x {0}" the first brace is kept and "{0}" is still filled.
            // Filled text goes straight to the result and is not scanned again.
            result += pattern.front();
            pattern.remove_prefix(escaped ? 2 : 1);
        }
    }
    return result;
}

}  // namespace quorbly
