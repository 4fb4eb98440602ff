// The kinds of tween: `tween::scale(node, 1.2F, 0.3F).ease(Ease::OutBack).onComplete([this] { ... })`.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/color.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/flow/tween.h"

namespace quorbly {

class Graphic;
class Image;
class ScrollView;
class Text;

namespace tween {

/// To an offset from the place that the layout gives.
Tween& move(Node& node, Vec2 to, float duration);
Tween& moveBy(Node& node, Vec2 by, float duration);
/// To a point of the canvas.
Tween& moveWorld(Node& node, Vec2 to, float duration);
/// Along a smooth curve through points of the canvas.
Tween& path(Node& node, std::vector<Vec2> points, float duration);
Tween& scale(Node& node, Vec2 to, float duration);
Tween& scale(Node& node, float to, float duration);
Tween& scaleBy(Node& node, float by, float duration);
Tween& rotate(Node& node, float toDegrees, float duration);
Tween& rotateBy(Node& node, float degrees, float duration);

/// The alpha of the node together with its children.
Tween& fadeGroup(Node& node, float to, float duration);
/// The alpha of the graphic's own colour.
Tween& fade(Graphic& graphic, float to, float duration);
Tween& color(Graphic& graphic, Color to, float duration);
Tween& fill(Image& image, float to, float duration);
/// To a normalized position of the view.
Tween& scroll(ScrollView& view, float to, float duration);
/// Types out `to`; the characters still to come show as random ones of `scramble`. Tags are there from the start.
Tween& text(Text& label, std::string to, float duration, std::string scramble = {});
/// Any number. `owner` is the node that the tween ends with.
Tween& value(Node& owner, float from, float to, float duration, std::function<void(float)> apply);

// These end where they began. `vibrato` is the number of swings in a second.

/// `elasticity` is how far it swings to the other side, from 0 to 1.
Tween& punchScale(Node& node, float amount, float duration, int vibrato = 10, float elasticity = 1);
/// `randomness` is how many degrees a swing may stray from going straight back.
Tween& shakePosition(Node& node, float duration, float strength, int vibrato = 10, float randomness = 90);
Tween& shakeScale(Node& node, float duration, float strength, int vibrato = 10, float randomness = 90);

Tween& sequence(Node& owner);
/// Ends the tweens and sequences of that node.
void kill(Node& node, bool complete = false);

}  // namespace tween
}  // namespace quorbly
