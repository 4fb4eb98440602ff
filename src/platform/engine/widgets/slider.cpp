/*
 * Turns a value between 0 and the maximum into a fraction that sets the bar's fill and the
 * handle's anchor. Pointer input and setMaxValue both go through setValue, which clamps, refreshes
 * and then raises changed.
 */
#include "platform/engine/widgets/slider.h"

#include "platform/engine/input/input.h"
#include "platform/engine/scene/component.h"

namespace quorbly {

void Slider::setValue(float value) {
    value = std::max(0.F, std::min(value, maxValue_));
    const bool differs = std::exchange(value_, value) != value;
    // Needed even for an equal value, since the maximum may have changed: 5 of 10 fills half, 5 of
    // 20 a quarter.
    refresh();
    if (differs) changed(value);
}

void Slider::setMaxValue(float maximum) {
    maxValue_ = maximum;
    setValue(value_);
}

void Slider::configure(const Attributes& attributes) {
    Image::configure(attributes);
    attributes.read("maxValue", maxValue_);
    attributes.read("value", value_);
}

bool Slider::onPointer(const PointerEvent& event) {
    using enum PointerEvent::Kind;
    if (event.kind == Down || event.kind == Drag) {
        // In the slider's own space, x = 50 on a width of 200 with a maximum of 10 gives 2.5.
        const float along = worldTransform().inverse()(event.point).x;
        setValue(along / std::max(size().x, 1.F) * maxValue_);
    }
    return event.kind != Wheel;
}

void Slider::refresh() {
    const float fraction = maxValue_ > 0 ? value_ / maxValue_ : 0;
    get<Image>("fill").setFillAmount(fraction);
    if (Node* handle = findNode("handle")) handle->editBox().anchor.x = fraction;
}

}  // namespace quorbly
