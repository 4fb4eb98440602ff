/*
 * Spreads a number at random and picks an index by weight, drawing from the caller's generator.
 */
#include "state/collections/chance.h"

#include <numeric>

namespace quorbly {

float Delta(Random& random, float number, float delta) {
    return number + delta * random.range(-1.0F, 1.0F);
}

float DeltaPercent(Random& random, float number, float percent) {
    return Delta(random, number, number * percent);
}

int CUtils::ChooseRandomWithProbs(Random& random, std::span<const float> weights) {
    const int last = static_cast<int>(weights.size()) - 1;
    // Weights 1, 2, 1 and a draw of 0.5 give 2; index 0 takes off 1, and 1 < 2 returns index 1.
    float rest = std::accumulate(weights.begin(), weights.end(), 0.0F) * random.value();
    for (int index = 0; index < last; ++index) {
        if (rest < weights[index]) return index;
        rest -= weights[index];
    }
    return last;
}

}  // namespace quorbly
