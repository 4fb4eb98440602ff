// Shows who is signed in and how far they have come, and asks before signing out.
#pragma once

#include "framework/dialogs/dialog.h"

namespace quorbly {

class LogoutDialog final : public Dialog {
public:
    using Dialog::Dialog;

    void Show() override;
    void SetProfile();
    void Logout();

private:
    void onCreate() override;
};

}  // namespace quorbly
