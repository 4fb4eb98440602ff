#include "platform/engine/widgets/button.h"

#include "platform/engine/input/input.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

constexpr float kSmallestTarget = 72;
constexpr float kPressedShrink = 0.05F;
constexpr float kPressedSink = 0.7F;

Button::Button(Engine& engine) : Image(engine) {
    setHittable(true);
    setColor(kClear);
}

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) setPressed(false);
}

Text& Button::label() {
    for (Text* text : all<Text>()) {
        if (!text->isIcon()) return *text;
    }
    fail("the button has no label");
}

void Button::configure(const Attributes& attributes) {
    Image::configure(attributes);
    if (sprite() && color() == kClear) setColor(kWhite);
    attributes.read("interactable", interactable_);
    attributes.read("disabledColor", disabledColor_);
    attributes.read("showsPress", showsPress_);
}

float Button::sink() const {
    return pressed_ ? edge() * kPressedSink : 0;
}

void Button::setPressed(bool pressed) {
    if (!showsPress_ || std::exchange(pressed_, pressed) == pressed) return;
    setChildShift({0, sink()});
    if (edge() == 0) jolt().scale += Vec2{pressed ? -kPressedShrink : kPressedShrink};
}

void Button::paint(const Painter& painter) {
    if (interactable_) {
        paintFace(painter, color(), edgeColor(), sink());
    } else {
        paintFace(painter, disabledColor_.faded(colorAlpha()), std::nullopt, 0);
    }
}

bool Button::onPointer(const PointerEvent& event) {
    using enum PointerEvent::Kind;
    if (event.kind != Down && event.kind != Enter && event.kind != Up && event.kind != Tap) return false;
    if (!interactable_) return true;
    if (event.kind == Down || event.kind == Up) setPressed(event.kind == Down);
    if (event.kind == Down) pointerDown();
    if (event.kind == Enter) pointerEnter();
    if (event.kind == Tap) onTap();
    return true;
}

// A button is at least a fingertip wide. Plain tap areas, such as tiles side by side, keep their own size.
Rect Button::hitArea() const {
    const Vec2 reach = showsPress_ ? glm::max(Vec2{kSmallestTarget} - laidOutSize(), 0.F) / 2.F : Vec2{0};
    return {-reach, laidOutSize() + reach};
}

}  // namespace quorbly
