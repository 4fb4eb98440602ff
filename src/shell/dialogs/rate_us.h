// Asks the player to rate the game.
#pragma once

#include "framework/dialogs/dialog.h"

namespace quorbly {

class RateUs final : public Dialog {
public:
    using Dialog::Dialog;

    /// Every way of closing it means "not now".
    void CloseByOverlay() override {
        if (isClosable()) btnClose();
    }

private:
    void onCreate() override;
    void btnRate();
    void btnClose();

    bool isPressed_ = false;
};

}  // namespace quorbly
