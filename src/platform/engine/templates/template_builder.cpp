#include "platform/engine/templates/template_builder.h"

#include "platform/engine/engine.h"
#include "platform/engine/widgets/widget_factory.h"

namespace quorbly {

TemplateBuilder::Made::Made(Node& made, const Element& element, const Attributes* outer)
    : node(made), attributes(made.engine(), element, outer) {}

Node& TemplateBuilder::build(const Element& element, Node& parent) {
    TemplateBuilder builder;
    Node& root = builder.makeNodes(element, parent, nullptr);
    std::for_each(builder.made_.rbegin(), builder.made_.rend(), makeComponents);
    root.wake();
    return root;
}

Node& TemplateBuilder::makeNodes(const Element& element, Node& parent, const Attributes* outer) {
    Node& node = parent.attach(makeWidget(element.tag, parent.engine()));
    node.source_ = &element.source;
    const Attributes& attributes = made_.emplace_back(node, element, outer).attributes;
    node.configure(attributes);
    for (const Element& child : element.children) makeNodes(child, node, &attributes);
    node.onBuilt();
    return node;
}

void TemplateBuilder::makeComponents(const Made& made) {
    std::vector<std::string> classes;
    made.attributes.read("class", classes);
    for (const std::string& name : classes) {
        const ComponentRegistry::Factory factory = made.node.engine().classes().find(name);
        if (!factory) made.node.fail(fmt::format("no component class '{}' is registered", name));
        made.node.adopt(factory({made.node, &made.attributes}));
    }
    made.attributes.checkAllUsed();
}

}  // namespace quorbly
