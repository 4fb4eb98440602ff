// Invites the player to sign in with the social network.
#pragma once

#include "framework/dialogs/dialog.h"

namespace quorbly {

class loginDialog final : public Dialog {
public:
    using Dialog::Dialog;

    /// Closes again at once while signing in is switched off.
    void Show() override;
    void Login();
    void CancelLogin() { Close(); }

private:
    void onCreate() override;
};

}  // namespace quorbly
