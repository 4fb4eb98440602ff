#include "monetization/rewards/doubling_dialog.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/feedback/sound.h"
#include "platform/engine/widgets/particles.h"

namespace quorbly {

void DoublingDialog::celebrate() {
    bind<Particles>("particleSystem1").play();
    bind<Particles>("particleSystem2").play();
    instance<Sound>().Play(Sound::Others::_2xPopup, Sound::BUTTON_VOL);
}

void DoublingDialog::moveOn(bool reopen) {
    // The wish is one reward's, and must not close the dialogs of those that follow.
    consts._2xDialogWantToClose = false;
    if (!consts.currentDailyBonusOffer.empty()) {
    } else if (reopen) {
        showDialog(ctx, consts.JumpDialogType, DialogShow::REPLACE_CURRENT);
    }
    // The reward is spent, so the dialog goes even when nothing has replaced it.
    Close();
}

}  // namespace quorbly
