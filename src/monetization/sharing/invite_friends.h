// Asks the player to sign in with the social network, which inviting friends needs.
#pragma once

#include "framework/dialogs/dialog.h"

namespace quorbly {

/// It has no kind: its template is "Dialogs/InviteFriends".
class InviteFriends final : public Dialog {
public:
    using Dialog::Dialog;

private:
    void onCreate() override;
    void OnShare();
};

}  // namespace quorbly
