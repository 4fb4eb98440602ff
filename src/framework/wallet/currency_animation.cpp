/*
 * Makes a fresh copy of a flying template for each call, moves it with a tween sequence, and
 * destroys it when the sequence completes.
 */
#include "framework/wallet/currency_animation.h"

#include "platform/engine/flow/tweens.h"

namespace quorbly {

constexpr float kLegSeconds = 0.5F;

void CurrencyAnimation::StartCoinAnimation(int coins, const Node& shopLocation, std::function<void()> onComplete) {
    Node& flock = node().instantiate("Header/FlyingCoins");
    // The interval keeps the sequence a full second long, even when the template has no coins to
    // move.
    Tween& flight = tween::sequence(flock).appendInterval(2 * kLegSeconds);
    for (Node* coin : flock.children()) {
        // Counts down while it walks the children: with 3 coins and 5 children, the first three
        // show and the other two are hidden.
        coin->setActive(coins-- > 0);
        coin->setScale(1.1F);
        coin->setWorldPosition(flock.worldPosition());
        flight.insert(0, tween::move(*coin, {0, 0}, kLegSeconds))
            .insert(kLegSeconds, tween::moveWorld(*coin, shopLocation.worldPosition(), kLegSeconds).ease(Ease::InQuad));
    }
    // The callback is called unchecked, so it must hold a function.
    flight.onComplete([&flock, onComplete = std::move(onComplete)] {
        onComplete();
        flock.destroy();
    });
}

void CurrencyAnimation::StartSpinAnimation(const Node& spinLocation) {
    Node& spin = node().instantiate("Header/FlyingSpin");
    tween::sequence(spin)
        .append(tween::scale(spin, 1.5F, kLegSeconds))
        .append(tween::moveWorld(spin, spinLocation.worldPosition(), kLegSeconds))
        .join(tween::scale(spin, 0.25F, kLegSeconds))
        .onComplete([&spin] { spin.destroy(); });
}

}  // namespace quorbly
