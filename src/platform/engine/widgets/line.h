// Lines with round ends through points of the canvas: one that the game sets, and one that follows its node.
#pragma once

#include <deque>
#include <vector>

#include "platform/engine/widgets/graphic.h"

namespace quorbly {

/// Its segments overlap, so its colour should be opaque.
class Line : public Graphic {
public:
    using Graphic::Graphic;

    [[nodiscard]] const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points) { points_ = std::move(points); }
    void setThickness(float thickness) { thickness_ = thickness; }

protected:
    void configure(const Attributes& attributes) override;
    void paint(const Painter& painter) override;
    void paintSegment(const Painter& painter, Vec2 from, Vec2 to, float scale) const;

private:
    std::vector<Vec2> points_;
    float thickness_ = 16;
};

/// The path that the node has taken in the last `life` seconds, tapering away.
class Trail final : public Line {
public:
    explicit Trail(Engine& engine);

    /// Switching it on starts a new path.
    void setEmitting(bool emitting);

private:
    struct Mark {
        Vec2 point;
        double time;
    };

    void configure(const Attributes& attributes) override;
    void tick(float seconds) override;
    void paint(const Painter& painter) override;

    std::deque<Mark> marks_;
    float life_ = 0.4F;
    bool emitting_ = false;
};

}  // namespace quorbly
