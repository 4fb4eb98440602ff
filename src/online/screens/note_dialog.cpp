/*
 * Fills the note with the title, text and picture for the shared note type, and decides what its
 * OK button does. The type is read while the dialog is created, so it has to be set before that.
 * For a missing network or an untrusted server, OK goes through endMatch, which deals with the
 * session and match mode; the other notes close or give way to the shop.
 */
#include "online/screens/note_dialog.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/scenes/base_controller.h"
#include "online/match/match_mode.h"
#include "online/match/match_session.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

void NoteDialog::onCreate() {
    switch (consts.noteType) {
        case NoteType::NoInternet:
        case NoteType::UntrustedServer:
            if (consts.noteType == NoteType::NoInternet) {
                say("No Internet.", "Kindly check your internet connection.", "NoInternet");
            } else {
                say("Server not trusted", "The game server's certificate is not trusted, so no race can start.",
                    "NoInternet");
            }
            onClick("btnOK", &NoteDialog::endMatch);
            // The race waits for the button.
            setClosable(false);
            break;
        case NoteType::Category:
            say("Multiplayer", "Complete \"Trainee\" category to unlock multiplayer", "Warning");
            onClick("btnOK", &Dialog::Close);
            break;
        case NoteType::RaceAway:
            say("Connection Lost",
                "You were away from the race too long. Its result shows as soon as the game hears it from the server.",
                "Warning");
            // The result replaces the note when it comes.
            onClick("btnOK", &Dialog::Close);
            break;
        case NoteType::Coins:
            say("Not Enough Coins?", "Shop", "CoinStack");
            onClick("btnOK", [this] { showDialog(ctx, DialogType::Shop, DialogShow::REPLACE_CURRENT); });
            break;
    }
    onClick("btnClose", &Dialog::Close);
    // Only the coins note shows this button, because its OK opens the shop and so does not simply
    // close.
    bind("btnClose").setActive(consts.noteType == NoteType::Coins);
    bind("btnCross").setActive(false);
}

void NoteDialog::say(std::string_view title, std::string_view message, std::string_view pictureId) {
    bind<Text>("txtTitle").setText(title);
    bind<Text>("txtMsg").setText(message);
    bind(pictureId).setActive(true);
}

void NoteDialog::endMatch() {
    if (auto* session = find<MatchSession>()) {
        // The server decides a race between two people, and the session waits to hear it.
        if (session->isGameRunning) return Close();
        // On the home scene the session is destroyed without a result. On other scenes it takes a
        // loss, so the match still ends with one.
        if (isCurrentScene(ctx, CommonConst::HOME_SCENE_NO)) {
            session->DestroyTheMultiplayer();
        } else {
            session->updateResult(kLose);
        }
    }
    Close();
    instance<MatchMode>().leave();
}

}  // namespace quorbly
