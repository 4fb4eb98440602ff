// The developer switch on the home screen. It exists only when the game is started with --dev.
#pragma once

#include "framework/dialogs/dialog_controller.h"

namespace quorbly {

class DevMode final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void DevDialog() { showDialog(ctx, DialogType::DevMode); }
    void btnChangeMode() { consts.IS_DEV_MODE = !consts.IS_DEV_MODE; }
};

}  // namespace quorbly
