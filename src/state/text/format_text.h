// Fills in the placeholders of texts that come from the configuration or from a template.
#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace quorbly {

/// A text, a number or a truth value ("True", "False") on its way into a text.
class TextArgument {
public:
    TextArgument(const std::convertible_to<std::string_view> auto& text) : text_(text) {}
    TextArgument(std::same_as<bool> auto value) : text_(value ? "True" : "False") {}
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) TextArgument(T number)
        : text_(fmt::format("{}", number)), number_(static_cast<double>(number)) {}

    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] std::optional<double> number() const { return number_; }

private:
    std::string text_;
    std::optional<double> number_;
};

std::string fillPlaceholders(std::string_view pattern, std::initializer_list<TextArgument> arguments);

/// {0} is the first argument. A number takes a layout: {0:0.00} and {0:F2} give two decimals, {0:00} and {0:D2} at
/// least two digits. "{{" and "}}" are braces. A placeholder that is malformed or has no argument stays as it is.
std::string formatText(std::string_view pattern, const auto&... arguments) {
    return fillPlaceholders(pattern, {TextArgument(arguments)...});
}

}  // namespace quorbly
