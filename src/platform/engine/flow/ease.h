// The standard easing curves.
#pragma once

#include <cstdint>

namespace quorbly {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    OutExpo,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    // A single flash has the shape of the quadratic curve.
    InFlash = InQuad,
    OutFlash = OutQuad,
};

/// Exactly 0 at `t` = 0 and 1 at `t` = 1.
float eased(Ease ease, float t);

}  // namespace quorbly
