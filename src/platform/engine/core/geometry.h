// Points, rectangles and transforms in canvas units. The y axis points down and angles turn clockwise.
#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace quorbly {

using Vec2 = glm::vec2;

/// The part of the canvas that every window shows. A taller window adds height, a wider one adds background.
inline constexpr Vec2 kDesignSize{720, 1280};
inline constexpr float kCanvasUnitsPerWorldUnit = 160;

struct Insets {
    Vec2 before{0};  ///< Left and top.
    Vec2 after{0};   ///< Right and bottom.

    [[nodiscard]] Vec2 total() const { return before + after; }
};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    [[nodiscard]] Vec2 size() const { return max - min; }
    [[nodiscard]] Vec2 center() const { return (min + max) / 2.F; }
    [[nodiscard]] bool empty() const { return max.x <= min.x || max.y <= min.y; }
    [[nodiscard]] bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    [[nodiscard]] Rect intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

/// An affine map of the plane.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    /// Scales and turns about `pivot`, which then stands at `position`.
    static Transform place(Vec2 position, Vec2 pivot, Vec2 scale, float degrees);

    [[nodiscard]] Vec2 direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 operator()(Vec2 point) const { return origin + direction(point); }
    Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    [[nodiscard]] Transform shifted(Vec2 by) const { return {xAxis, yAxis, (*this)(by)}; }
    [[nodiscard]] bool invertible() const { return xAxis.x * yAxis.y != xAxis.y * yAxis.x; }
    /// The identity when the map has collapsed the plane.
    [[nodiscard]] Transform inverse() const;
    /// The upright box around the mapped rectangle from (0, 0) to `size`.
    [[nodiscard]] Rect bounds(Vec2 size) const;
};

/// The point at `t` (0 to 1) of the Catmull-Rom curve through one or more points, extrapolated at both ends.
Vec2 pointOnCurve(std::span<const Vec2> points, float t);
/// `count` (2 or more) evenly spaced samples of that curve.
std::vector<Vec2> sampleCurve(std::span<const Vec2> points, int count);

}  // namespace quorbly
