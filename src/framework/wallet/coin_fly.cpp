/*
 * Flies the coin's node to the counter in one second, then plays the landing effects and destroys
 * the node. The wallet is credited from onDestroy.
 */
#include "framework/wallet/coin_fly.h"

#include "framework/feedback/sound.h"
#include "framework/wallet/currency_controller.h"
#include "platform/engine/flow/tweens.h"
#include "platform/engine/widgets/particles.h"

namespace quorbly {

constexpr Vec2 kLandingOffset{0.1F, 0};

void CoinFly::onStart() {
    Node& target = engine().stage().keptRoot().get("coinPosition");
    tween::moveWorld(node(), target.worldPosition() + kLandingOffset, 1).ownedBy(target).onComplete([this, &target] {
        target.get<Particles>("PS").play();
        instance<Sound>().Play(Sound::Others::CoinCollection, 0.6F);
        node().destroy();
    });
}

// The landing callback does not pay, so a coin that lands is credited once, and one destroyed in
// mid-flight is credited too.
void CoinFly::onDestroy() {
    CurrencyController::CreditBalance(ctx, NoOFCoin);
}

}  // namespace quorbly
