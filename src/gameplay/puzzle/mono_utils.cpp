/*
 * Flies an earned bomb to its button and adds it to the stored total on arrival. The counter of
 * bombs in the air links the two ways a bomb gets counted: a landing settles one, disabling the
 * component settles the rest.
 */
#include "gameplay/puzzle/mono_utils.h"

#include "platform/engine/flow/tweens.h"

namespace quorbly {

constexpr float kBombFlightSeconds = 1;
constexpr float kBombShrinkSeconds = 2;

void MonoUtils::CollectiveAnim(const Node& from) {
    if (!prefs.enable_SpecialHint()) return;
    ++bombsInFlight_;
    Node& bomb = node().instantiate("WordGame/FlyingBomb");
    bomb.setWorldPosition(from.worldPosition());
    // Lasts twice as long as the flight, so under a linear ease the bomb lands at half its
    // starting size.
    tween::scale(bomb, 0, kBombShrinkSeconds).ease(Ease::Linear);
    tween::moveWorld(bomb, btnCollectiveItem_.worldPosition(), kBombFlightSeconds).onComplete([this, &bomb] {
        bomb.destroy();
        countBomb();
    });
}

void MonoUtils::onDisable() {
    while (bombsInFlight_ > 0) countBomb();
}

void MonoUtils::countBomb() {
    --bombsInFlight_;
    prefs.totalCollectiveItem.add(1);
    UpdateCollectiveItemText(prefs.totalCollectiveItem());
    ctx.analytics.SendEvent("daily_puzzle_bomb_earned", "bomb", "earned");
}

}  // namespace quorbly
