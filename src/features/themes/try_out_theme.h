// The dialogs that invite the player to a theme: the try-out, and the notice that leads to the shop.
#pragma once

#include "framework/dialogs/dialog.h"

namespace quorbly {

/// Shows the pending theme message, and clears it.
class TryOutTheme final : public Dialog {
public:
    using Dialog::Dialog;

    /// A theme that is not free lasts until the next start.
    void ThemeApply(const std::string& name, bool isFree);

private:
    void onCreate() override;
};

class ThemeAvailableDialog final : public Dialog {
public:
    using Dialog::Dialog;

private:
    void onCreate() override;
    void btnOK();
};

}  // namespace quorbly
