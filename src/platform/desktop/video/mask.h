// Coverage bitmaps: the glyphs and round corners that are drawn in any colour.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace quorbly {

struct Mask {
    glm::ivec2 size{0};
    glm::ivec2 offset{0};  ///< Of its top left pixel from the point that it is drawn at.
    std::vector<std::uint8_t> coverage;
};

/// The top left corner of a rounded rectangle, or of its outline when `border` is above 0, in pixels. It starts one
/// pixel outside the shape and ends one pixel into its straight sides.
Mask cornerMask(int radius, int border);

}  // namespace quorbly
