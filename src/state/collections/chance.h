// Random picks, shuffles and spreads.
#pragma once

#include <iterator>
#include <ranges>
#include <span>
#include <utility>

#include "platform/engine/core/random.h"

namespace quorbly {

/// `number`, give or take up to `delta`.
float Delta(Random& random, float number, float delta);
/// `number`, give or take up to that fraction of it.
float DeltaPercent(Random& random, float number, float percent);

/// Every order is equally likely.
void Shuffle(Random& random, auto& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::swap(list[random.range(0, count)], list[count - 1]);
    }
}

/// The same seed gives the same order.
void Shuffle(std::ranges::random_access_range auto& list, std::uint64_t seed) {
    Random random(seed);
    Shuffle(random, list);
}

namespace CUtils {

/// A default item when there is none to pick.
template <std::ranges::random_access_range Items>
std::ranges::range_value_t<Items> GetRandom(Random& random, const Items& items) {
    if (std::empty(items)) return {};
    return random.pick(items);
}

/// Swaps each item with any item of the list.
void Shuffle(Random& random, auto& list) {
    for (auto& item : list) std::swap(item, random.pick(list));
}

/// An index, each as likely as its weight; -1 for no weights.
int ChooseRandomWithProbs(Random& random, std::span<const float> weights);

}  // namespace CUtils
}  // namespace quorbly
