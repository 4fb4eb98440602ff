// A colour with straight alpha, each component from 0 to 1.
#pragma once

namespace quorbly {

// A plain value whose helpers return changed copies and do not clamp, so shading by a factor above
// 1 can leave the range.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    [[nodiscard]] constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] constexpr Color faded(float factor) const { return {r, g, b, a * factor}; }
    [[nodiscard]] constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White without alpha, so that a mix with white changes only the alpha.
inline constexpr Color kClear{1, 1, 1, 0};

// `t` is 0 for `from` and 1 for `to`; 0.25 between 0 and 1 gives 0.25.
constexpr Color mix(Color from, Color to, float t) {
    const auto between = [t](float a, float b) { return a * (1 - t) + b * t; };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

}  // namespace quorbly
