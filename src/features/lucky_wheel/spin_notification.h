// The count of spins on a spin button, which pulses while there are any.
#pragma once

#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

class SpinNotification final : public GameComponent {
public:
    using GameComponent::GameComponent;

private:
    void onCreate() override { listenWhileEnabled(prefs.onSpinValueChange, &SpinNotification::onSpinValue); }
    void onEnable() override;
    void onSpinValue(int value);

    Text& txtSpin_ = bind<Text>("txtSpin");
};

}  // namespace quorbly
