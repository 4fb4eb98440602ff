/*
 * Turns a press on the share button into a request to sign in, unless the player is signed in
 * already.
 */
#include "monetization/sharing/invite_friends.h"

#include "platform/engine/widgets/text.h"

namespace quorbly {

constexpr float kInviteFontSize = 50;

void InviteFriends::onCreate() {
    onClick("OnShare", &InviteFriends::OnShare);
    if (!prefs.isFacebookLoggedIn()) return;
    auto& btnText = bind<Text>("btnText");
    btnText.setText("Invite");
    btnText.setFontSize(kInviteFontSize);
}

void InviteFriends::OnShare() {
    if (prefs.isFacebookLoggedIn()) return;
    // Set before the event, so its listeners can already see the mark.
    prefs.Is_SingIn_Clicked_by_Invite.set(true);
    events.signInRequested();
}

}  // namespace quorbly
