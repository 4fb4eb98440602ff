#include "monetization/rewards/doubling_dialog.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/feedback/sound.h"
#include "monetization/offers/gifts.h"
#include "platform/engine/widgets/particles.h"

namespace quorbly {
namespace {

/// Null for a dialog whose rewards carry no gift.
const char* giftTitleOf(DialogType origin) {
    if (origin == DialogType::Seasonal) return RemoteVar::ChallengeGiftTitle;
    if (origin == DialogType::DailyBonus) return RemoteVar::LoginGiftTitle;
    if (origin == DialogType::DailyPuzzle) return RemoteVar::PuzzleGiftTitle;
    return nullptr;
}

}  // namespace

void DoublingDialog::celebrate() {
    bind<Particles>("particleSystem1").play();
    bind<Particles>("particleSystem2").play();
    instance<Sound>().Play(Sound::Others::_2xPopup, Sound::BUTTON_VOL);
}

void DoublingDialog::moveOn(bool reopen) {
    // The wish is one reward's, and must not close the dialogs of those that follow.
    consts._2xDialogWantToClose = false;
    if (!consts.currentDailyBonusOffer.empty()) {
        if (const char* title = giftTitleOf(consts.JumpDialogType)) CUtils::LoadOffer(ctx, title);
    } else if (reopen) {
        showDialog(ctx, consts.JumpDialogType, DialogShow::REPLACE_CURRENT);
    }
    // The reward is spent, so the dialog goes even when nothing has replaced it.
    Close();
}

}  // namespace quorbly
