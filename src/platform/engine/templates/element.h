// One element of a scene or template, with its styles and includes already worked in.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorbly {

struct Attribute {
    std::string name;
    std::string value;
    std::string source;      ///< "file:line"
    bool parameter = false;  ///< A style or an included template has taken its value, so nothing else has to.
};

struct Element {
    std::string tag;
    std::string source;  ///< "file:line"
    std::vector<Attribute> attributes;
    std::vector<Element> children;

    [[nodiscard]] const Attribute* find(std::string_view name) const {
        for (const Attribute& attribute : attributes) {
            if (attribute.name == name) return &attribute;
        }
        return nullptr;
    }
};

/// A mistake in the shipped XML, or a mismatch between it and the code.
class TemplateError : public std::runtime_error {
public:
    TemplateError(const std::string& source, const std::string& message)
        : std::runtime_error(source + ": " + message) {}
};

}  // namespace quorbly
