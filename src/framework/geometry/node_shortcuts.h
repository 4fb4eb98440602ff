// Changes to one coordinate of a node, or to a whole subtree. The scene is flat, so there is no z.
#pragma once

#include <string_view>

#include "platform/engine/core/color.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/widgets/graphic.h"

namespace quorbly {

namespace PluginExtension {

inline void SetX(Node& node, float x) {
    node.setWorldPosition({x, node.worldPosition().y});
}
inline void SetY(Node& node, float y) {
    node.setWorldPosition({node.worldPosition().x, y});
}
inline void SetPosition2D(Node& node, Vec2 point) {
    node.setWorldPosition(point);
}
inline void SetLocalX(Node& node, float x) {
    node.setPosition({x, node.position().y});
}
inline void SetLocalY(Node& node, float y) {
    node.setPosition({node.position().x, y});
}
inline void MoveLocalX(Node& node, float by) {
    SetLocalX(node, node.position().x + by);
}
inline void MoveLocalY(Node& node, float by) {
    SetLocalY(node, node.position().y + by);
}
inline void MoveLocalXYZ(Node& node, Vec2 by) {
    node.setPosition(node.position() + by);
}
inline void SetLocalScaleX(Node& node, float x) {
    node.setScale({x, node.scale().y});
}
inline void SetLocalScaleY(Node& node, float y) {
    node.setScale({node.scale().x, y});
}

inline void SetColorAlpha(Graphic& graphic, float alpha) {
    graphic.setColorAlpha(alpha);
}

/// Turns the node's top towards a point of the canvas, and then `angle` degrees anticlockwise.
void LookAt2D(Node& node, Vec2 target, float angle = 0);

}  // namespace PluginExtension

namespace CUtils {

/// Whether the node's pivot is in the window, widened by `delta` of its size at each side.
bool IsObjectSeenByCamera(const Node& node, float delta = 0);
/// Moves the subtree to the layer, and raises it there by `offset`.
void ChangeSortingLayerRecursively(Node& root, std::string_view layer, int offset);
void ChangeImageColorRecursively(Node& root, Color color);

}  // namespace CUtils

namespace DoNotDestroyUtil {

/// Keeps the whole object that the node belongs to across scene loads.
void DontDestroyChildOnLoad(Node& child);

}  // namespace DoNotDestroyUtil
}  // namespace quorbly
