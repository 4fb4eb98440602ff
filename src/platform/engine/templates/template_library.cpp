#include "platform/engine/templates/template_library.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/engine/templates/attributes.h"
#include "platform/engine/templates/resources.h"
#include "platform/engine/widgets/widget_factory.h"

namespace quorbly {
namespace {

constexpr int kDeepestInclude = 32;

class XmlFile {
public:
    XmlFile(std::string name, const std::string& text) : name_(std::move(name)) {
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
            lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
        }
        const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size());
        if (!result) throw TemplateError(source(result.offset), result.description());
    }

    [[nodiscard]] Element root() const { return convert(document_.document_element()); }

private:
    [[nodiscard]] std::string source(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", name_, std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
    }

    [[nodiscard]] Element convert(pugi::xml_node node) const {
        Element element{node.name(), source(node.offset_debug())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            element.attributes.push_back({attribute.name(), attribute.value(), element.source});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) throw TemplateError(element.source, "text belongs in text=\"...\"");
            element.children.push_back(convert(child));
        }
        return element;
    }

    std::string name_;
    std::vector<std::ptrdiff_t> lineEnds_;
    pugi::xml_document document_;
};

std::optional<std::string> takeAttribute(Element& element, std::string_view name) {
    const auto found = std::ranges::find(element.attributes, name, &Attribute::name);
    if (found == element.attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    element.attributes.erase(found);
    return value;
}

std::string takeRequired(Element& element, std::string_view name) {
    if (auto value = takeAttribute(element, name)) return std::move(*value);
    throw TemplateError(element.source, fmt::format("<{}> needs '{}'", element.tag, name));
}

/// Replaces each value "$name" or "$name=default" by the user's attribute of that name. An attribute that gets no
/// value is dropped, and so is an element whose `if` gets none or "false", for which the answer is false.
bool fillParameters(Element& element, Element& user) {
    const bool conditional = element.find("if") != nullptr;
    std::vector<Attribute> filled;
    for (Attribute& attribute : element.attributes) {
        if (attribute.value.starts_with('$')) {
            const std::size_t equals = attribute.value.find('=');
            const auto given =
                std::ranges::find(user.attributes, attribute.value.substr(1, equals - 1), &Attribute::name);
            if (given != user.attributes.end()) {
                given->parameter = true;
                attribute.value = given->value;
                attribute.source = given->source;
            } else if (equals != std::string::npos) {
                attribute.value.erase(0, equals + 1);
            } else {
                continue;
            }
        }
        filled.push_back(std::move(attribute));
    }
    element.attributes = std::move(filled);
    std::erase_if(element.children, [&](Element& child) { return !fillParameters(child, user); });
    return !conditional || takeAttribute(element, "if").value_or("false") != "false";
}

bool fillSlot(Element& element, std::vector<Element>& content) {
    const auto slot = std::ranges::find(element.children, "Slot", &Element::tag);
    if (slot == element.children.end()) {
        return std::ranges::any_of(element.children, [&](Element& child) { return fillSlot(child, content); });
    }
    element.children.insert(element.children.erase(slot), content.begin(), content.end());
    return true;
}

/// `base` with the user's attributes laid over its own, and the user's children in its slot or after its own.
Element merge(Element base, Element user) {
    fillParameters(base, user);
    if (user.find("size")) {
        takeAttribute(base, "width");
        takeAttribute(base, "height");
    }
    for (Attribute& attribute : user.attributes) {
        const std::optional<std::string> replaced = takeAttribute(base, attribute.name);
        const bool addsUp = attribute.name == "class" || attribute.name == "style";
        if (replaced && addsUp) attribute.value = *replaced + " " + attribute.value;
        base.attributes.push_back(std::move(attribute));
    }
    if (!fillSlot(base, user.children)) {
        base.children.insert(base.children.end(), user.children.begin(), user.children.end());
    }
    base.source = std::move(user.source);
    return base;
}

}  // namespace

TemplateLibrary::TemplateLibrary(const Resources& resources) : resources_(resources) {
    for (const std::string& sheet : resources.list("Styles")) {
        for (Element& entry : parse(fmt::format("Styles/{}.xml", sheet)).children) {
            std::string name = takeRequired(entry, "name");
            bool fresh = true;
            if (entry.tag == "Style") {
                fresh = styles_.emplace(name, entry).second;
            } else if (entry.tag == "Color") {
                fresh = colors_.emplace(name, takeRequired(entry, "value")).second;
            } else if (entry.tag == "Layer") {
                layers_.push_back(name);
            } else {
                throw TemplateError(entry.source, "a style sheet holds <Style>, <Color> and <Layer>");
            }
            if (!fresh) throw TemplateError(entry.source, fmt::format("'{}' is defined twice", name));
        }
    }
}

const Element& TemplateLibrary::get(std::string_view path) {
    if (const auto known = expanded_.find(path); known != expanded_.end()) return known->second;
    const std::string source = fmt::format("Templates/{}.xml", path);
    Element include{"Include", source, {{"src", std::string{path}}}};
    Element root = expand(std::move(include), 0);
    return expanded_.emplace(path, std::move(root)).first->second;
}

std::string_view TemplateLibrary::color(std::string_view name) const {
    const auto found = colors_.find(name);
    return found == colors_.end() ? name : found->second;
}

int TemplateLibrary::layer(std::string_view name) const {
    const auto found = std::ranges::find(layers_, name);
    return found == layers_.end() ? -1 : static_cast<int>(found - layers_.begin());
}

Element TemplateLibrary::parse(const std::string& file) const {
    std::error_code error;
    const std::optional<std::string> text = resources_.text(file, error);
    if (!text) throw TemplateError(file, error ? error.message() : "no such file");
    return XmlFile(file, *text).root();
}

Element TemplateLibrary::applyStyles(Element element, int depth) {
    // The last style wins, so it is the first to go under the element's own attributes.
    std::vector<std::string> names = splitWords(takeAttribute(element, "style").value_or(""));
    for (; !names.empty(); ++depth) {
        const auto found = styles_.find(names.back());
        if (found == styles_.end()) throw TemplateError(element.source, fmt::format("no style '{}'", names.back()));
        if (depth > kDeepestInclude) throw TemplateError(element.source, "a style builds on itself");
        names.pop_back();
        Element style = found->second;
        for (std::string& base : splitWords(takeAttribute(style, "style").value_or("")))
            names.push_back(std::move(base));
        style.tag = element.tag;
        element = merge(std::move(style), std::move(element));
    }
    return element;
}

Element TemplateLibrary::expand(Element element, int depth) {
    if (depth > kDeepestInclude) throw TemplateError(element.source, "a template includes itself");
    if (isWidgetTag(element.tag)) {
        element = applyStyles(std::move(element), 0);
        for (Element& child : element.children) child = expand(std::move(child), depth);
        return element;
    }

    const std::string path = element.tag == "Include" ? takeRequired(element, "src") : "Widgets/" + element.tag;
    const std::string file = fmt::format("Templates/{}.xml", path);
    auto known = files_.find(file);
    if (known == files_.end()) {
        if (!resources_.file(file)) throw TemplateError(element.source, fmt::format("no template {}", file));
        known = files_.emplace(file, parse(file)).first;
    }
    if (depth == 0 && element.source == file) element.source = known->second.source;
    return expand(merge(known->second, std::move(element)), depth + 1);
}

}  // namespace quorbly
