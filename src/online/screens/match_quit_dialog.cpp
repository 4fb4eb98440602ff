/*
 * Ends the session before loading home, because a session outlives scene loads and would otherwise
 * carry on there; with no session it just goes home.
 */
#include "online/screens/match_quit_dialog.h"

#include "framework/scenes/screen_fader.h"
#include "online/match/match_session.h"

namespace quorbly {

void MultiplayerQuitDialog::onCreate() {
    onClick("Quit", &MultiplayerQuitDialog::Quit);
    onClick("DontQuit", &Dialog::Close);
}

void MultiplayerQuitDialog::Quit() {
    if (auto* session = find<MatchSession>()) session->leave();
    Close();
    CUtils::LoadScene(ctx, CommonConst::HOME_SCENE_NO, true);
}

}  // namespace quorbly
