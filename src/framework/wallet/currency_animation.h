// The flights of coins and of a spin from the middle of the screen into the header.
#pragma once

#include <functional>

#include "platform/engine/scene/component.h"

namespace quorbly {

/// Each flight has pictures of its own, so that flights can overlap.
class CurrencyAnimation final : public Component {
public:
    using Component::Component;

    /// Shows up to `coins` coins, which land on `shopLocation` after a second.
    void StartCoinAnimation(int coins, const Node& shopLocation, std::function<void()> onComplete);
    void StartSpinAnimation(const Node& spinLocation);
};

}  // namespace quorbly
