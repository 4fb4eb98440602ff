/*
 * Offers the login with its bonus of coins, and closes itself at once where sign-in is turned off.
 * The login itself is left to the UserController.
 */
#include "online/account/login_dialog.h"

#include "online/cloud/user_controller.h"
#include "platform/engine/widgets/text.h"
#include "state/prefs/flags.h"

namespace quorbly {

constexpr float kLoginDelay = 0.5F;

void loginDialog::onCreate() {
    onClick("btnLogin", &loginDialog::Login);
    onClick("btnClose", &loginDialog::CancelLogin);
    bind<Text>("txtFBCoins").setText(formatText("+{0}", Const::FbCoins));
    Text& message = bind<Text>("txtMsg");
    // The text already in the widget serves as the pattern, so this belongs in onCreate, before
    // the amount has replaced its placeholder.
    message.setText(formatText(message.text(), Const::FbCoins));
}

void loginDialog::Show() {
    Dialog::Show();
    if (CUtils::isSignInOn(ctx)) return prefs._1stTimeFBLoginAppearance.set(true);
    // Only a showing dialog can close, and this one must not be seen doing so.
    node().setAlpha(0);
    Close();
}

void loginDialog::Login() {
    if (!CUtils::isSignInOn(ctx)) return;
    Close();
    auto& cloud = instance<UserController>();
    // The delay is set on the UserController, so the login does not depend on this dialog, which
    // is already closing.
    cloud.after(kLoginDelay, [&cloud] { cloud.FacebookLogin(); });
}

}  // namespace quorbly
