// The privacy notice, which shows until the player has accepted it.
#pragma once

#include "framework/dialogs/dialog.h"

namespace quorbly {

class GDPRDialog final : public Dialog {
public:
    using Dialog::Dialog;

private:
    void onCreate() override;
    void btnSubmit();
};

}  // namespace quorbly
