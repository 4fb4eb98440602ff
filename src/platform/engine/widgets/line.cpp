/*
 * Draws each pair of neighbouring points as a capsule placed directly on the canvas, so the node's
 * own transform does not move it. Trail records its points itself: a tick drops the marks older
 * than its life, then adds the node's world position while emitting.
 */
#include "platform/engine/widgets/line.h"

#include "platform/engine/engine.h"

namespace quorbly {

void Line::configure(const Attributes& attributes) {
    Graphic::configure(attributes);
    attributes.read("thickness", thickness_);
}

void Line::paint(const Painter& painter) {
    for (std::size_t i = 1; i < points_.size(); ++i) paintSegment(painter, points_[i - 1], points_[i], 1);
}

void Line::paintSegment(const Painter& painter, Vec2 from, Vec2 to, float scale) const {
    const float length = glm::distance(from, to);
    // Two equal points have no direction and would divide by zero.
    if (length <= 0 || scale <= 0) return;
    // The axes carry the scale, so the length is divided by it below. At scale 0.5 and thickness
    // 16, a segment of 100 is a shape of 216 by 16 that shows as 108 by 8.
    const Vec2 along = (to - from) / length * scale;
    const Transform placed = Transform{along, {-along.y, along.x}, from}.shifted(Vec2{-thickness_ / 2});
    painter.drawOnCanvas(DrawShape{{length / scale + thickness_, thickness_}, thickness_ / 2}, color(), placed);
}

Trail::Trail(Engine& engine) : Line(engine) {
    setSize(Vec2{0});
    engine.stage().addTicker(*this);
}

void Trail::setEmitting(bool emitting) {
    // Only the change from off to on clears the path, so a repeated call keeps it.
    if (emitting && !emitting_) marks_.clear();
    emitting_ = emitting;
}

void Trail::configure(const Attributes& attributes) {
    Line::configure(attributes);
    attributes.read("life", life_);
    attributes.read("emitting", emitting_);
}

void Trail::tick(float /*seconds*/) {
    const double now = engine().time();
    while (!marks_.empty() && now - marks_.front().time > life_) marks_.pop_front();
    if (emitting_) marks_.push_back({worldPosition(), now});
}

void Trail::paint(const Painter& painter) {
    for (std::size_t i = 1; i < marks_.size(); ++i) {
        const auto age = static_cast<float>(engine().time() - marks_[i].time);
        paintSegment(painter, marks_[i - 1].point, marks_[i].point, 1 - age / life_);
    }
}

}  // namespace quorbly
