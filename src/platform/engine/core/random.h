// Seeded random numbers that are the same with every standard library.
#pragma once

#include <cstdint>
#include <iterator>

namespace quorbly {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    /// Uniform in [0, 1).
    float value();
    /// Uniform in [low, high); `low` when that range is empty.
    int range(int low, int high);
    float range(float low, float high);

    /// A uniformly chosen item of a list that is not empty.
    auto& pick(auto& items) { return items[range(0, static_cast<int>(std::size(items)))]; }

private:
    std::uint64_t state_;
};

}  // namespace quorbly
