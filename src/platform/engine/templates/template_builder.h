// Makes nodes and components from a template.
#pragma once

#include <deque>

#include "platform/engine/templates/attributes.h"

namespace quorbly {

class Node;

class TemplateBuilder {
public:
    /// Builds the nodes under `parent`, constructs the components from the leaves up, so that one can bind those
    /// below it, and then wakes them in document order.
    static Node& build(const Element& element, Node& parent);

private:
    struct Made {
        Made(Node& made, const Element& element, const Attributes* outer);
        Node& node;
        Attributes attributes;
    };

    Node& makeNodes(const Element& element, Node& parent, const Attributes* outer);
    static void makeComponents(const Made& made);

    std::deque<Made> made_;
};

}  // namespace quorbly
