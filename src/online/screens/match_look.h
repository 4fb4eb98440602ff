// What the screens of a race share: the player's own side, the race's theme and the flying coins.
#pragma once

#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

struct Context;

inline constexpr int kFlyingCoins = 10;
inline constexpr float kFlyingCoinInterval = 0.1F;

/// A player with no profile picture keeps the template's.
void showOwnSide(Context& ctx, Image& picture, Text& name);
/// The name by which the opponent knows the player, or "Guest" before the server has given a guest one.
void showOwnName(Context& ctx, Text& name);

void applyMatchTheme(Context& ctx);
void restorePlayersTheme(Context& ctx);

/// One coin, as a child of `layer`, which clinks and goes when it arrives.
void flyCoin(Context& ctx, Node& layer, const Node& from, const Node& to);

}  // namespace quorbly
