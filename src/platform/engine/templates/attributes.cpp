#include "platform/engine/templates/attributes.h"

#include <charconv>

#include "platform/engine/engine.h"

namespace quorbly {
namespace {

bool parseNumber(std::string_view text, auto& target, auto... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), target, base...);
    return error == std::errc{} && end == text.data() + text.size();
}

/// Empty when one of them is not a number.
std::vector<float> parseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : splitWords(text)) {
        if (!parseNumber(word, numbers.emplace_back())) return {};
    }
    return numbers;
}

}  // namespace

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t begin = text.find_first_not_of(' '); begin != std::string_view::npos;) {
        const std::size_t end = text.find(' ', begin);
        words.emplace_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(' ', end);
    }
    return words;
}

const Attribute* Attributes::take(std::string_view name) const {
    const Attribute* attribute = element_.find(name);
    if (attribute) used_[attribute - element_.attributes.data()] = true;
    return attribute;
}

bool Attributes::is(std::string_view name, std::string_view word) const {
    const Attribute* attribute = element_.find(name);
    return attribute && attribute->value == word && take(name);
}

void Attributes::reject(std::string_view name) const {
    if (const Attribute* attribute = element_.find(name)) reject(*attribute);
    throw TemplateError(element_.source, fmt::format("<{}> needs '{}'", element_.tag, name));
}

void Attributes::reject(const Attribute& attribute) {
    throw TemplateError(attribute.source, fmt::format("'{}' is no value for '{}'", attribute.value, attribute.name));
}

void Attributes::checkAllUsed() const {
    for (std::size_t i = 0; i < used_.size(); ++i) {
        const Attribute& attribute = element_.attributes[i];
        const bool forTexts = attribute.name == "font" || attribute.name == "fontSize" || attribute.name == "textColor";
        if (used_[i] || attribute.parameter || forTexts) continue;
        throw TemplateError(attribute.source, fmt::format("unknown attribute '{}'", attribute.name));
    }
}

std::vector<Attribute> Attributes::words(const Attribute& attribute) {
    std::vector<Attribute> words;
    for (std::string& word : splitWords(attribute.value)) {
        words.push_back({attribute.name, std::move(word), attribute.source});
    }
    return words;
}

void Attributes::parse(const Attribute& attribute, bool& target) {
    if (attribute.value != "true" && attribute.value != "false") reject(attribute);
    target = attribute.value == "true";
}

void Attributes::parse(const Attribute& attribute, int& target) {
    if (!parseNumber(attribute.value, target)) reject(attribute);
}

void Attributes::parse(const Attribute& attribute, float& target) {
    if (!parseNumber(attribute.value, target)) reject(attribute);
}

void Attributes::parse(const Attribute& attribute, std::string& target) {
    target = attribute.value;
}

void Attributes::parse(const Attribute& attribute, Vec2& target) {
    const std::vector<float> numbers = parseNumbers(attribute.value);
    if (numbers.empty() || numbers.size() > 2) reject(attribute);
    target = {numbers.front(), numbers.back()};
}

// "all", "vertical horizontal" or "top right bottom left".
void Attributes::parse(const Attribute& attribute, Insets& target) {
    const std::vector<float> numbers = parseNumbers(attribute.value);
    if (numbers.empty() || numbers.size() == 3 || numbers.size() > 4) reject(attribute);
    const auto side = [&](std::size_t index) { return numbers[index % numbers.size()]; };
    target = {{side(3), side(0)}, {side(1), side(2)}};
}

// "#rrggbb" or a name from the styles, either with an optional "/percent" of opacity.
void Attributes::parse(const Attribute& attribute, Color& target) const {
    const std::string_view value = attribute.value;
    const std::size_t slash = value.find('/');
    const std::string_view hex = engine_.templates().color(value.substr(0, slash));
    unsigned rgb = 0;
    float percent = 100;
    if (hex.size() != 7 || hex[0] != '#' || !parseNumber(hex.substr(1), rgb, 16)) reject(attribute);
    if (slash != std::string_view::npos && !parseNumber(value.substr(slash + 1), percent)) reject(attribute);
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xffU) / 255; };
    target = {channel(16), channel(8), channel(0), percent / 100};
}

void Attributes::parse(const Attribute& attribute, Sprite& target) const {
    target = engine_.resources().sprite(attribute.value);
    if (!target) reject(attribute);
}

}  // namespace quorbly
