/*
 * Prepares the picture for invitations, offers the referral coins that wait in the player's cloud
 * record, and opens the share sheet. Init writes the picture into the persistent folder, where
 * SendInvite refers to it by the same path, and then asks the cloud for the coins. That answer
 * comes through a callback, which opens the dialog only for a positive number.
 */
#include "online/account/invite_controller.h"

#include <nlohmann/json.hpp>

#include "framework/dialogs/dialog_controller.h"
#include "monetization/rewards/claim_or_double_dialog.h"
#include "online/cloud/progress_record.h"
#include "platform/engine/core/files.h"
#include "platform/services/hosted/hosted_services.h"
#include "platform/services/sharing/share_sheet.h"

namespace quorbly {

constexpr const char* kInvitePicture = "Share.png";

void InviteController::Init() {
    log.debug("[invite] Init");
    storeSharePicture();
    CheckIfReferralCoins();
}

void InviteController::storeSharePicture() {
    const Sprite picture = engine().resources().sprite("Themes/Themes/_halloween-min");
    // A missing sprite or a failed write is only logged, and the rest of Init goes on.
    if (!picture || !writeFile(ctx.services.persistentFolder / kInvitePicture, picture->bytes)) {
        log.error("[invite] The share picture could not be stored");
    }
}

void InviteController::CheckIfReferralCoins() {
    // Reset before the player is checked, so the local count is 0 even when no id exists or the
    // reading fails.
    prefs.ReferedCoins.set(0);
    if (prefs.Player_ID().empty()) return;
    const std::string path = ProgressRecord::pathOf(prefs.Player_ID(), ProgressRecord::kReferralCoins);
    // The path is captured by value because the answer may come after this method has returned,
    // and offerCoins needs the same path to clear the record.
    const auto onAnswer = [this, path](const Answer<nlohmann::json>& answer) {
        if (!answer.ok()) return log.error("[invite] Reading the referral coins failed: {}", answer.error);
        const std::optional<int> coins = ProgressRecord::integerOf(answer.value);
        if (!coins) return log.debug("[invite] The referral coins are not a number");
        if (*coins > 0) offerCoins(path, *coins);
    };
    ctx.services.hosted.records().read(path, {*this, onAnswer});
}

void InviteController::offerCoins(const std::string& path, int coins) {
    auto* dialog = showDialog<_2xCommonDialog>(ctx, DialogType::_2XCoinCommon, DialogShow::REPLACE_CURRENT);
    // Returning here leaves the cloud's number as it is, so a later check can offer the coins
    // again.
    if (!dialog) return;
    consts.JumpDialogPregenrated = true;
    consts._2xCoinFor = "Bonus";
    dialog->Load2xDialog("Referal Bonus", coins, DialogType::Settings, false, true);
    // Cleared once the dialog has the amount: a record of 200 is offered and then set to 0, which
    // the next check does not offer.
    ctx.services.hosted.records().set(path, 0);
}

void InviteController::SendInvite(std::string_view link) {
    openShareSheet(engine(), ctx.services.device,
                   {.subject = "Solve if you are a Genius!! Download Now & Play",
                    .text = fmt::format("Play this game and get 200 coins as bonus!!! Click Here \n\n{}", link),
                    .picture = ctx.services.persistentFolder / kInvitePicture,
                    .title = "Challenge your friend now!"});
}

}  // namespace quorbly
