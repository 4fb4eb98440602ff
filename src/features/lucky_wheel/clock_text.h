// The locked wheel's clock, which starts the spin refill and shows its countdown.
#pragma once

#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

class ClockText final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// `action` is the wheel's tag.
    void ShowClockText(const std::string& action);
    void UpdateText(const std::string& text);

private:
    Text& text2D_ = node().as<Text>();
};

}  // namespace quorbly
