#include "platform/engine/templates/component_registry.h"

namespace quorbly {

void ComponentRegistry::add(const char* name, Factory factory) {
    factories_[name] = factory;
}

ComponentRegistry::Factory ComponentRegistry::find(std::string_view name) const {
    const auto found = factories_.find(name);
    return found == factories_.end() ? nullptr : found->second;
}

}  // namespace quorbly
