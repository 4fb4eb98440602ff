// Reads the XML under assets/Templates and assets/Styles, once each. docs/screens.md describes the language.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/templates/element.h"

namespace quorbly {

class Resources;

class TemplateLibrary {
public:
    /// Reads every style sheet.
    explicit TemplateLibrary(const Resources& resources);

    /// The root of "Templates/" + `path` + ".xml".
    const Element& get(std::string_view path);

    /// The value of a named colour, or else `name` itself.
    [[nodiscard]] std::string_view color(std::string_view name) const;
    /// The place of a sorting layer, from the back; -1 when the styles name no such layer.
    [[nodiscard]] int layer(std::string_view name) const;

private:
    [[nodiscard]] Element parse(const std::string& file) const;
    Element expand(Element element, int depth);
    Element applyStyles(Element element, int depth);

    const Resources& resources_;
    std::map<std::string, Element, std::less<>> files_;
    std::map<std::string, Element, std::less<>> expanded_;
    std::map<std::string, Element, std::less<>> styles_;
    std::map<std::string, std::string, std::less<>> colors_;
    std::vector<std::string> layers_;
};

}  // namespace quorbly
