// Asks before the player walks out of a race.
#pragma once

#include "framework/dialogs/dialog.h"

namespace quorbly {

class MultiplayerQuitDialog final : public Dialog {
public:
    using Dialog::Dialog;

private:
    void onCreate() override;
    /// Records no result, and the fee stays spent.
    void Quit();
};

}  // namespace quorbly
