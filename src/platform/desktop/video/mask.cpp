/*
 * Computes the smooth corner from each pixel's distance to the edge of the shape.
 */
#include "platform/desktop/video/mask.h"

#include <algorithm>

namespace quorbly {

Mask cornerMask(int radius, int border) {
    const int side = std::max(radius, border) + 2;
    Mask mask{{side, side}, {-1, -1}};
    const auto round = static_cast<float>(radius);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The half pixel takes the pixel's centre and allows for the clear row and column
            // outside the shape.
            const glm::vec2 fromCenter = round - (glm::vec2{x, y} - 0.5F);
            const float depth =
                round - glm::length(glm::max(fromCenter, 0.F)) - std::min(std::max(fromCenter.x, fromCenter.y), 0.F);
            // The hole is the same shape moved inwards by the border. With border 1, depth 0.5
            // gives full coverage and depth 1.5 none.
            const float hole = border > 0 ? std::clamp(depth - static_cast<float>(border) + 0.5F, 0.F, 1.F) : 0;
            mask.coverage.push_back(static_cast<std::uint8_t>(255 * (std::clamp(depth + 0.5F, 0.F, 1.F) - hole)));
        }
    }
    return mask;
}

}  // namespace quorbly
