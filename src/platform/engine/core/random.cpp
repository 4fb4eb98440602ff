/*
 * Advances a 64-bit state by a fixed step and scrambles it; the other methods draw from that, so
 * equal seeds and equal call orders give equal numbers.
 */
#include "platform/engine/core/random.h"

namespace quorbly {

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

float Random::value() {
    constexpr int kMantissaBits = 24;
    // A float holds 24 bits exactly, so the largest result, 16777215 / 16777216, cannot round up
    // to 1.
    return static_cast<float>(next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

int Random::range(int low, int high) {
    if (high <= low) return low;
    // Widened before subtracting, since the difference of two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

float Random::range(float low, float high) {
    return low + (high - low) * value();
}

}  // namespace quorbly
