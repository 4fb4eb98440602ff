// The component classes that templates can name in `class`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/scene/component.h"

namespace quorbly {

class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)(const Placement&);

    template <std::derived_from<Component> T>
    void add(const char* name) {
        add(name,
            [](const Placement& placement) -> std::unique_ptr<Component> { return std::make_unique<T>(placement); });
    }
    void add(const char* name, Factory factory);

    /// Null when no class has that name.
    [[nodiscard]] Factory find(std::string_view name) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace quorbly
