/*
 * Sets the device's words and coins beside the cloud's and carries out the player's choice, either
 * restoring the cloud's record or ending the sync with the device's progress kept.
 */
#include "online/cloud/retrieve_data_dialog.h"

#include "framework/wallet/currency_controller.h"
#include "online/cloud/user_controller.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

constexpr float kRestoreDelay = 0.2F;

void RetrieveDataDialog::onCreate() {
    const auto& cloud = instance<UserController>();
    bind<Text>("deviceWords").setNumber(prefs.WordNumber());
    bind<Text>("deviceCoins").setNumber(CurrencyController::GetBalance(ctx));
    // The controller sets both cloud figures just before it opens this dialog; coins missing from
    // the record show as -1.
    bind<Text>("cloudWords").setNumber(cloud.remote_wn);
    bind<Text>("cloudCoins").setNumber(cloud.remote_coins);
    onClick("btnLoad", &RetrieveDataDialog::Load);
    onClick("btnClose", &RetrieveDataDialog::keepDeviceProgress);
}

void RetrieveDataDialog::Load() {
    auto& cloud = instance<UserController>();
    cloud.initStart("Set Progress");
    Close();
    // The delay runs on the controller and captures nothing of this dialog, which is already
    // closed by then.
    cloud.after(kRestoreDelay, [&cloud] { cloud.SaveRemoteProgressToLocal(); });
}

void RetrieveDataDialog::keepDeviceProgress() {
    Close();
    instance<UserController>().RestoreComplete();
}

}  // namespace quorbly
