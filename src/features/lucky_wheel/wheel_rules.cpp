/*
 * Holds the draws and sums of the wheel and the surprise, with no state but what the caller passes
 * in.
 */
#include "features/lucky_wheel/wheel_rules.h"

namespace quorbly {

int anglePerItem(int segments) {
    // Division drops the remainder: 8 segments get 45 degrees each, while 7 get 51 and leave 3
    // over.
    return segments > 0 ? 360 / segments : 0;
}

int drawSegment(Random& random, int segments, bool& freeTurn) {
    const int segment = random.range(0, segments);
    if (segment != kFreeSegment) return segment;
    freeTurn = !freeTurn;
    return freeTurn ? kFreeSegment : random.range(kFreeSegment + 1, segments);
}

std::string spinsLeftText(int stock) {
    return fmt::format("{} Spin{} left", stock, stock >= 2 ? "s" : "");
}

Prize drawSurprise(Random& random, int stock) {
    constexpr int kAmpleStock = 6;
    constexpr int kFewestSpins = 2;
    constexpr int kMostSpins = 5;
    constexpr int kCoinStep = 10;
    constexpr int kFewestSteps = 5;
    constexpr int kMostSteps = 20;
    // The upper bound is exclusive, hence the + 1: 2 to 5 spins, or 50 to 200 coins in tens.
    if (stock < kAmpleStock) return {.spins = random.range(kFewestSpins, kMostSpins + 1)};
    return {.coins = kCoinStep * random.range(kFewestSteps, kMostSteps + 1)};
}

}  // namespace quorbly
