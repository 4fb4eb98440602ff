// What the plain and the special hint have in common.
#pragma once

#include "state/prefs/key.h"

namespace quorbly {

class LineWord;
struct Context;

/// How long the toast of a refused hint shows.
inline constexpr float kRefusalSeconds = 1.5F;
inline constexpr float kHintVolume = 0.2F;

/// For a hint that the player cannot pay: opens the shop, except during a race.
void askForCoins(Context& ctx);
/// Charges and counts a hint that has just revealed a cell of `line`, and lets the board follow it up.
void settleHint(Context& ctx, LineWord& line, int price, Key<int>& countOfItsKind);

}  // namespace quorbly
