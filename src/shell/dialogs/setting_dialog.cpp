/*
 * Fills in the version and player id, brings the switches in line with the stored preferences and
 * connects the buttons. The login and logout buttons follow the account state, both at each
 * showing and whenever the user's details change. Most other buttons hand over to a link, another
 * dialog or the user controller.
 */
#include "shell/dialogs/setting_dialog.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/feedback/sound.h"
#include "framework/widgets/text_setters.h"
#include "platform/engine/widgets/toggle.h"
#include "platform/services/device/device.h"
#include "platform/services/sharing/share_sheet.h"
#include "shell/dialogs/support_mail.h"
#include "shell/home/account_state.h"
#include "state/device/links.h"

namespace quorbly {

constexpr float kSignInDelay = 0.5F;

void SettingDialog::onCreate() {
    fillIn(versionText_, Device::appVersion());
    auto& playerIdText = bind<Text>("playerIdText");
    playerIdText.setActive(!prefs.Player_ID().empty());
    fillIn(playerIdText, prefs.Player_ID());
    bindSwitch("SwapSound", prefs.IsSoundOn(), &SettingDialog::SwapSound);
    bindSwitch("SwapNotification", prefs.IsNotificationOn(), &SettingDialog::SwapNotification);

    onClick("btnSave", &SettingDialog::Close);
    onClick("btnFB", &SettingDialog::btnFB);
    onClick("btnConnectUs", &SettingDialog::btnConnectUs);
    onClick("btnShare", &SettingDialog::btnShare);
    onClick("btnTessalyPromo", &SettingDialog::btnTessalyPromo);
    onClick("btnLogin", &SettingDialog::btnLogin);
    // Logout takes this dialog's place, while help is stacked on top of it.
    onClick("btnLogout", [this] { showDialog(ctx, DialogType::Logout, DialogShow::REPLACE_CURRENT); });
    onClick("btnHelp", [this] { showDialog(ctx, DialogType::Help, DialogShow::STACK); });
    onClick("btnSync", [this] { instance<UserController>().CheckRemoteProgress(); });
    onClick("privacy", [this] { CUtils::OpenURL(ctx, ctx.settings.privacyPage); });
    listen(instance<UserController>().user().detailsUpdated, &SettingDialog::RefreshProfile);
}

// `onCreate` only subscribes to account changes, so the buttons are brought up to date here each
// time the dialog is shown.
void SettingDialog::Show() {
    Dialog::Show();
    RefreshProfile();
    ctx.analytics.SendEvent("settings_visit", "setting", 1);
}

// Calls `swap` once by hand, so that the icon and the setting match the stored state from the
// start. The listener is added last, so that `setOn` cannot set off a second call.
void SettingDialog::bindSwitch(std::string_view id, bool isOn, void (SettingDialog::*swap)(bool)) {
    auto& toggle = bind<Toggle>(id);
    toggle.setOn(isOn);
    (this->*swap)(isOn);
    listen(toggle.changed, swap);
}

void SettingDialog::SwapSound(bool on) {
    bind<Icon>("sound_Icon").setIcon(on ? "volume_up" : "volume_off");
    instance<Sound>().SetEnabled(on);
}

void SettingDialog::SwapNotification(bool on) {
    bind<Icon>("Noti_Icon").setIcon(on ? "notifications" : "notifications_off");
    prefs.IsNotificationOn.set(on);
}

// Login needs sign-in to be turned on, but logout does not, so a player who is already signed in
// can still leave after it is turned off.
void SettingDialog::RefreshProfile() {
    bind("btnLogin").setActive(CUtils::isSignInOn(ctx) && !isSignedIn(ctx));
    bind("btnLogout").setActive(isSignedIn(ctx));
}

void SettingDialog::btnFB() {
    CUtils::LikeFacebookPage(ctx, ctx.settings.socialPage);
    Close();
}

void SettingDialog::btnConnectUs() {
    // The version is read back from the label, so the mail quotes what the player sees there.
    const SupportReport report{versionText_.text(), prefs.Player_ID(), prefs.active(), prefs.DailyPuzzleIndex(),
                               consts.MultiplayerPuzzleId};
    CUtils::OpenURL(ctx, supportMailUrl(ctx.settings.supportEmail, report));
    Close();
}

void SettingDialog::btnShare() {
    // Counted before the sheet opens, so this is the number of taps, not of completed shares.
    prefs.Total_Share.add(1);
    openShareSheet(engine(), ctx.services.device,
                   {"Awesome Word Game! Try it", "Download @\n" + CUtils::GetStoreLink(ctx)});
}

void SettingDialog::btnTessalyPromo() {
    CUtils::OpenStore(ctx, ctx.settings.promotedApps.tessaly.storeId());
    ctx.analytics.SendEvent("activity", "event", "promoclick");
    ctx.analytics.SendEvent("activity", "cross_promotion", "tessaly");
}

void SettingDialog::btnLogin() {
    // Asked again, since sign-in may have been turned off after the button was last refreshed.
    if (!CUtils::isSignInOn(ctx)) return;
    // While this flag is set, the login dialog comes first; otherwise sign-in starts directly.
    if (prefs.facebook_firstLogin()) {
        showDialog(ctx, DialogType::Login, DialogShow::REPLACE_CURRENT);
        return;
    }
    auto& cloud = instance<UserController>();
    // The timer belongs to the user controller and captures nothing of this dialog, which closes
    // right away, well before the half second is over.
    cloud.after(kSignInDelay, [&cloud] { cloud.FacebookLogin(); });
    Close();
}

}  // namespace quorbly
