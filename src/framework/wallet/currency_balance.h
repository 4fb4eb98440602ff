// The header's coin counter, which counts from the old balance to the new one.
#pragma once

#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

class CurrencyBallance final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void UpdateBalance();
    /// Counts to the balance.
    void UpdateUI();

private:
    void onCreate() override;

    Text& text_ = node().as<Text>();
    int shown_ = 0;
};

}  // namespace quorbly
