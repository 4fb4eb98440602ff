/*
 * Composes a percentage from a configured base, a bonus that shrinks as the level rises, and a
 * random fraction.
 */
#include "gameplay/input/word_hits_digits.h"

#include <cmath>

namespace quorbly {

constexpr int kLevelsWithBonus = 10;
constexpr float kLargestSpread = 0.1F;

std::string WordHitsDigits::percentage(int worldNum, int levelNum, int wordNum) const {
    const int base = hitsDefaultValues_[std::clamp(worldNum, 0, static_cast<int>(hitsDefaultValues_.size()) - 1)];
    const int levelBonus = kLevelsWithBonus - std::clamp(levelNum, 1, kLevelsWithBonus - 1);
    const float spread = ctx.random.range(0.F, kLargestSpread) * static_cast<float>(std::max(wordNum, 1));
    // Base 40, level 3, puzzle 4 and a draw of 0.05 give 40 + 7 + 0.20, so "47.20".
    return fmt::format("{:.2f}", static_cast<float>(base + levelBonus) + spread - std::floor(spread));
}

}  // namespace quorbly
