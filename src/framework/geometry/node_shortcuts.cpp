/*
 * Turns nodes, tests them against the view, and changes the layer, colour or parent of whole
 * subtrees.
 */
#include "framework/geometry/node_shortcuts.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/widgets/image.h"

namespace quorbly {

void PluginExtension::LookAt2D(Node& node, Vec2 target, float angle) {
    const Vec2 towards = target - node.worldPosition();
    // Canvas y grows downwards, hence the minus: a target straight above gives 0 degrees, one to
    // the right 90, or 60 with an `angle` of 30.
    node.setRotation(glm::degrees(std::atan2(towards.x, -towards.y)) - angle);
}

bool CUtils::IsObjectSeenByCamera(const Node& node, float delta) {
    const Rect& view = node.engine().stage().view();
    const Vec2 fromMiddle = glm::abs(node.worldPosition() - view.center()) / view.size();
    // Measured in view sizes: with a delta of 0.1, the pivot must be less than 0.6 of the width
    // and height from the middle.
    return std::max(fromMiddle.x, fromMiddle.y) < 0.5F + delta;
}

void CUtils::ChangeSortingLayerRecursively(Node& root, std::string_view layer, int offset) {
    for (Node* node : root.all<Node>()) {
        // Nodes without an order of their own are left alone, except the root, which then counts
        // as 0.
        if (node == &root || node->sortingOrder()) node->setSorting(layer, node->sortingOrder().value_or(0) + offset);
    }
}

void CUtils::ChangeImageColorRecursively(Node& root, Color color) {
    for (Image* image : root.all<Image>()) image->setColor(color);
}

void DoNotDestroyUtil::DontDestroyChildOnLoad(Node& child) {
    Stage& stage = child.engine().stage();
    for (Node* object : stage.sceneRoot().children()) {
        if (child.isInside(*object)) object->setParent(stage.keptRoot());
    }
}

}  // namespace quorbly
