// A number shown as a bar. It is the track; its child "fill" is the bar, and an optional child "handle" rides the end.
#pragma once

#include "platform/engine/core/event.h"
#include "platform/engine/widgets/image.h"

namespace quorbly {

/// With `hittable="true"` the player can drag it.
class Slider final : public Image {
public:
    using Image::Image;

    Event<float> changed;

    [[nodiscard]] float value() const { return value_; }
    /// Kept between 0 and the maximum.
    void setValue(float value);
    void setMaxValue(float maximum);

private:
    void configure(const Attributes& attributes) override;
    void onBuilt() override { refresh(); }
    bool onPointer(const PointerEvent& event) override;
    void refresh();

    float value_ = 0;
    float maxValue_ = 1;
};

}  // namespace quorbly
