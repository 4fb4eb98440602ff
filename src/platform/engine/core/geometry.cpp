/*
 * Builds, inverts and measures 2D transforms, and samples smooth curves through given points.
 */
#include "platform/engine/core/geometry.h"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace quorbly {

Transform Transform::place(Vec2 position, Vec2 pivot, Vec2 scale, float degrees) {
    const Vec2 turn =
        degrees == 0 ? Vec2{1, 0} : Vec2{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
    // The pivot lands on `position`: with pivot {2, 0}, scale 2 and position {10, 10}, the origin
    // goes to {6, 10}.
    return Transform{turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position}.shifted(-pivot);
}

Transform Transform::inverse() const {
    if (!invertible()) return {};
    const glm::mat2 inverted = glm::inverse(glm::mat2{xAxis, yAxis});
    return Transform{inverted[0], inverted[1]}.shifted(-origin);
}

Rect Transform::bounds(Vec2 size) const {
    const Vec2 center = (*this)(size / 2.F);
    // Absolute axes give the half extents at any angle: a 4x2 box turned by 90 degrees reaches {1,
    // 2} from its centre.
    const Vec2 reach = (glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y) / 2.F;
    return {center - reach, center + reach};
}

Vec2 pointOnCurve(std::span<const Vec2> points, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    if (last == 0) return points[0];
    const auto at = [&](int index) {
        // The spline needs a neighbour on both sides, so each end is extended in a straight line.
        if (index < 0) return 2.F * points[0] - points[1];
        if (index > last) return 2.F * points[last] - points[last - 1];
        return points[index];
    };
    const float along = t * static_cast<float>(last);
    // With 5 points, t = 0.6 lies 0.4 into segment 2. The clamp keeps t = 1 at the end of segment
    // 3.
    const int segment = std::clamp(static_cast<int>(along), 0, last - 1);
    return glm::catmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2),
                           along - static_cast<float>(segment));
}

std::vector<Vec2> sampleCurve(std::span<const Vec2> points, int count) {
    std::vector<Vec2> samples;
    samples.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Both ends are included, which takes a count of two or more: 5 samples lie at 0, 0.25,
        // 0.5, 0.75 and 1.
        samples.push_back(pointOnCurve(points, static_cast<float>(i) / static_cast<float>(count - 1)));
    }
    return samples;
}

}  // namespace quorbly
