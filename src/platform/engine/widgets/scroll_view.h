// A window onto its first child, which the player drags, flings or turns with the mouse wheel.
#pragma once

#include "platform/engine/core/event.h"
#include "platform/engine/scene/node.h"

namespace quorbly {

class ScrollView final : public Node {
public:
    /// Seconds in which content dragged past its end springs most of the way back.
    static constexpr float kElasticity = 0.1F;

    explicit ScrollView(Engine& engine);

    Event<> dragBegan;
    Event<> dragged;
    Event<> dragEnded;
    /// Carries the new normalized position.
    Event<float> scrolled;

    [[nodiscard]] Node& content() const { return child(0); }
    [[nodiscard]] bool horizontal() const { return axis_ == 0; }
    /// Sideways, 0 is the left end. Up and down, 1 is the top and 0 the bottom.
    [[nodiscard]] float normalizedPosition() const;
    void setNormalizedPosition(float position);
    /// Scrolls as little as shows that node of the content.
    void reveal(const Node& node);

    /// Of the content, in canvas units a second: positive is rightwards or downwards.
    [[nodiscard]] float velocity() const { return velocity_; }
    void setInertia(bool inertia) { inertia_ = inertia; }

private:
    void configure(const Attributes& attributes) override;
    void onBuilt() override;
    void tick(float seconds) override;
    bool onPointer(const PointerEvent& event) override;

    [[nodiscard]] float range() const;
    [[nodiscard]] float clamped(float offset) const;
    void scrollTo(float offset);

    int axis_ = 1;
    float offset_ = 0;
    float lastOffset_ = 0;
    float velocity_ = 0;
    bool inertia_ = true;
    bool dragging_ = false;
};

}  // namespace quorbly
