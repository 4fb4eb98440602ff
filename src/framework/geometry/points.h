// Sums on points of the canvas. Sides and turns are as the player sees them.
#pragma once

#include "platform/engine/core/geometry.h"

namespace quorbly::CUtils {

/// The middle of the way from `begin` to `end`, moved `delta` canvas units to the left of it.
Vec2 GetMiddlePoint(Vec2 begin, Vec2 end, float delta);
/// 1 when `m` lies on the line from `a` to `b` or to its left, else -1.
float GetSign(Vec2 a, Vec2 b, Vec2 m);
/// Turns anticlockwise.
Vec2 RotatePointAroundPivot(Vec2 point, Vec2 pivot, float degrees);
bool EqualVector3(Vec2 a, Vec2 b);

}  // namespace quorbly::CUtils
