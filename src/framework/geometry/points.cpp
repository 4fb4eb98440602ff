/*
 * Finds middles, sides, turns and near-equality of points, with a left-hand normal for a canvas
 * whose y grows downwards.
 */
#include "framework/geometry/points.h"

namespace quorbly::CUtils {
namespace {

Vec2 leftOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

}  // namespace

Vec2 GetMiddlePoint(Vec2 begin, Vec2 end, float delta) {
    // Equal points give no direction to normalize. From (0, 0) to (10, 0) with a delta of 2, the
    // result is (5, -2).
    if (EqualVector3(begin, end)) return begin;
    return (begin + end) / 2.F + glm::normalize(leftOf(end - begin)) * delta;
}

float GetSign(Vec2 a, Vec2 b, Vec2 m) {
    return glm::dot(leftOf(b - a), m - a) >= 0 ? 1 : -1;
}

Vec2 RotatePointAroundPivot(Vec2 point, Vec2 pivot, float degrees) {
    return Transform::place(pivot, pivot, Vec2{1}, -degrees)(point);
}

bool EqualVector3(Vec2 a, Vec2 b) {
    constexpr float kLargestSquaredGap = 1e-7F;
    return glm::dot(a - b, a - b) <= kLargestSquaredGap;
}

}  // namespace quorbly::CUtils
