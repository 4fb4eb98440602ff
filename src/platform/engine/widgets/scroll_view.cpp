/*
 * Keeps one offset, the distance scrolled from the start of the content, and moves the content by
 * its negative. Dragging, the wheel, reveal and the tick all change it through scrollTo, which
 * also raises scrolled. The tick measures the speed during a drag, and afterwards springs back
 * from past an end or glides on. The velocity is that of the content, so its sign is opposite to
 * the change of offset.
 */
#include "platform/engine/widgets/scroll_view.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace quorbly {

constexpr float kSpeedLeftAfterASecond = 0.08F;
constexpr float kSlowestGlide = 8;
constexpr float kDragPastTheEnd = 0.35F;
constexpr float kUnitsPerNotch = 110;
constexpr float kSpeedSmoothing = 20;

ScrollView::ScrollView(Engine& engine) : Node(engine) {
    setHittable(true);
    setClips(true);
    engine.stage().addTicker(*this);
}

void ScrollView::configure(const Attributes& attributes) {
    Node::configure(attributes);
    attributes.choose("direction", axis_, {{"horizontal", 0}, {"vertical", 1}});
    attributes.read("inertia", inertia_);
}

void ScrollView::onBuilt() {
    if (childCount() != 1) fail("a scroll view holds exactly one node");
    // Anchored to the start of the axis, the content can be placed by the offset alone.
    content().editBox().anchor[axis_] = 0;
}

float ScrollView::range() const {
    // Content of 1000 in a window of 400 without padding can scroll by 600. Content that fits
    // gives 0, never a negative range.
    return std::max(content().size()[axis_] + innerPadding().total()[axis_] - size()[axis_], 0.F);
}

float ScrollView::clamped(float offset) const {
    return std::clamp(offset, 0.F, range());
}

float ScrollView::normalizedPosition() const {
    const float fromStart = range() > 0 ? offset_ / range() : 0;
    return horizontal() ? fromStart : 1 - fromStart;
}

void ScrollView::setNormalizedPosition(float position) {
    if (dragging_) return;
    velocity_ = 0;
    scrollTo(clamped((horizontal() ? position : 1 - position) * range()));
}

void ScrollView::reveal(const Node& node) {
    const Rect window = worldBounds();
    const Rect wanted = node.worldBounds();
    const float before = std::min(wanted.min[axis_] - window.min[axis_], 0.F);
    const float beyond = std::max(wanted.max[axis_] - window.max[axis_], 0.F);
    velocity_ = 0;
    // At most one end decides. When the node sticks out at both, its start wins.
    scrollTo(clamped(offset_ + (before < 0 ? before : beyond)));
}

void ScrollView::scrollTo(float offset) {
    // An unchanged offset ends here, so listeners hear only real changes.
    if (std::exchange(offset_, offset) == offset) return;
    Vec2 position{0};
    position[axis_] = -offset;
    content().setPosition(position);
    scrolled(normalizedPosition());
}

void ScrollView::tick(float seconds) {
    if (dragging_ && seconds > 0) {
        // Blends in the newest speed by frame time: a tick of 0.01 seconds gives it a weight of
        // 0.2, so one uneven frame does not decide the fling.
        velocity_ = glm::mix(velocity_, (lastOffset_ - offset_) / seconds, std::min(seconds * kSpeedSmoothing, 1.F));
    } else if (const float overshoot = offset_ - clamped(offset_); overshoot != 0) {
        velocity_ = 0;
        // A tick of 0.1 seconds leaves about 37% of the overshoot. Below one unit it snaps to the
        // end, as the decay alone would go on with ever smaller steps.
        scrollTo(clamped(offset_) + (std::abs(overshoot) < 1 ? 0 : overshoot * std::exp(-seconds / kElasticity)));
    } else if (inertia_ && std::abs(velocity_) > kSlowestGlide) {
        // The power makes the slowing independent of the frame rate: half a second leaves about
        // 28% of the speed.
        velocity_ *= std::pow(kSpeedLeftAfterASecond, seconds);
        scrollTo(offset_ - velocity_ * seconds);
    } else {
        velocity_ = 0;
    }
    // Updated in every state, so that a drag starts measuring from where the content is.
    lastOffset_ = offset_;
}

bool ScrollView::onPointer(const PointerEvent& event) {
    switch (event.kind) {
        case PointerEvent::Kind::Down: velocity_ = 0; return true;
        case PointerEvent::Kind::DragBegin:
            // A drag that runs more across the axis than along it is declined. A tie is taken.
            if (std::abs(event.delta[axis_]) < std::abs(event.delta[1 - axis_])) return false;
            dragging_ = true;
            dragBegan();
            return true;
        case PointerEvent::Kind::Drag:
            // Past an end the content follows at a reduced rate: a drag of 100 moves it by 35.
            scrollTo(offset_ - event.delta[axis_] * (offset_ == clamped(offset_) ? 1 : kDragPastTheEnd));
            dragged();
            return true;
        case PointerEvent::Kind::DragEnd:
            dragging_ = false;
            dragEnded();
            return true;
        case PointerEvent::Kind::Wheel:
            if (horizontal()) return false;
            velocity_ = 0;
            scrollTo(clamped(offset_ - event.delta.y * kUnitsPerNotch));
            return true;
        default: return false;
    }
}

}  // namespace quorbly
