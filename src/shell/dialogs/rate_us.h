// Asks the player to rate the game.
#pragma once

#include "framework/dialogs/dialog.h"

namespace quorbly {

class RateUs final : public Dialog {
public:
    using Dialog::Dialog;

private:
    void onCreate() override;
    void btnRate();
    void btnClose();

    bool isPressed_ = false;
};

}  // namespace quorbly
