// What the lucky wheel and the surprise reward draw.
#pragma once

#include <string>

#include "framework/wallet/promised_prize.h"

namespace quorbly {

/// Landing on it costs no spin.
inline constexpr int kFreeSegment = 0;

/// In whole degrees; 0 for a wheel without segments.
int anglePerItem(int segments);
/// Every second draw of the free segment is drawn again among the others. `freeTurn` remembers the first.
int drawSegment(Random& random, int segments, bool& freeTurn);
std::string spinsLeftText(int stock);
/// Spins for a player who is short of them, and else coins.
Prize drawSurprise(Random& random, int stock);

}  // namespace quorbly
