// A single coin that flies to the header's counter as soon as it is made, and pays there.
#pragma once

#include "state/game_component.h"

namespace quorbly {

class CoinFly final : public GameComponent {
public:
    using GameComponent::GameComponent;

    int NoOFCoin = attribute("NoOFCoin", 1);

private:
    void onStart() override;
    /// However its flight ends, it pays.
    void onDestroy() override;
};

}  // namespace quorbly
