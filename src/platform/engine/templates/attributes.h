// Typed access to an element's attributes, for the node and the components that are made from it.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/color.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/draw/sprite.h"
#include "platform/engine/templates/element.h"

namespace quorbly {

class Engine;

/// Reads bool, int, float, std::string, Vec2, Insets, Color, Sprite, and blank-separated vectors of int, float,
/// std::string and Color. A value that does not parse is a `TemplateError`.
class Attributes {
public:
    Attributes(Engine& engine, const Element& element, const Attributes* parent)
        : engine_(engine), element_(element), parent_(parent), used_(element.attributes.size()) {}

    /// Leaves `target` alone, and answers false, when the attribute is absent.
    template <class T>
    bool read(std::string_view name, T& target) const {
        const Attribute* attribute = take(name);
        if (attribute) parse(*attribute, target);
        return attribute != nullptr;
    }

    /// Reads the attribute from this element or else from the nearest enclosing one.
    template <class T>
    bool inherit(std::string_view name, T& target) const {
        return read(name, target) || (parent_ && parent_->inherit(name, target));
    }

    template <class T>
    bool choose(std::string_view name, T& target, std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const Attribute* attribute = take(name);
        if (!attribute) return false;
        for (const auto& [word, value] : choices) {
            if (word != attribute->value) continue;
            target = value;
            return true;
        }
        reject(*attribute);
    }

    /// Takes the attribute only when its value is exactly that word.
    [[nodiscard]] bool is(std::string_view name, std::string_view word) const;
    [[noreturn]] void reject(std::string_view name) const;
    /// Fails on the first attribute that nothing has read.
    void checkAllUsed() const;

private:
    [[nodiscard]] const Attribute* take(std::string_view name) const;
    [[noreturn]] static void reject(const Attribute& attribute);

    static void parse(const Attribute& attribute, bool& target);
    static void parse(const Attribute& attribute, int& target);
    static void parse(const Attribute& attribute, float& target);
    static void parse(const Attribute& attribute, std::string& target);
    static void parse(const Attribute& attribute, Vec2& target);
    static void parse(const Attribute& attribute, Insets& target);
    void parse(const Attribute& attribute, Color& target) const;
    void parse(const Attribute& attribute, Sprite& target) const;

    template <class T>
    void parse(const Attribute& attribute, std::vector<T>& target) const {
        target.clear();
        for (const Attribute& word : words(attribute)) parse(word, target.emplace_back());
    }
    static std::vector<Attribute> words(const Attribute& attribute);

    Engine& engine_;
    const Element& element_;
    const Attributes* parent_;
    mutable std::vector<bool> used_;
};

/// The blank-separated words of an attribute value.
std::vector<std::string> splitWords(std::string_view text);

}  // namespace quorbly
