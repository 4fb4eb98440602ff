/*
 * Fills the dialog from the stored name, the player's furthest position and the signed-in
 * account's picture, and passes a confirmed sign-out on to the user controller.
 */
#include "online/account/logout_dialog.h"

#include "online/cloud/user_controller.h"
#include "platform/engine/widgets/slider.h"
#include "platform/engine/widgets/text.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {

void LogoutDialog::onCreate() {
    onClick("btnLogout", &LogoutDialog::Logout);
    onClick("btnKeepLoggedIn", [this] { Close(); });
}

void LogoutDialog::Show() {
    // Filling on each show rather than in onCreate keeps a dialog that is shown again up to date.
    SetProfile();
    Dialog::Show();
}

void LogoutDialog::SetProfile() {
    const auto& skeleton = instance<GameSkeleton_Deserialize>();
    const Position frontier = prefs.unlocked();
    bind<Text>("name").setText(prefs.User_Name());
    // The stored level counts from zero, so a stored 4 is shown as 5.
    bind<Text>("level").setText(
        formatText("{0} (Level: {1})", skeleton.Get_Category_Name(frontier.category), frontier.level + 1));

    auto& progress = bind<Slider>("levelscroll");
    progress.setMaxValue(static_cast<float>(skeleton.Total_Words(frontier.category, frontier.level)));
    progress.setValue(static_cast<float>(frontier.puzzle));

    if (const Sprite& picture = instance<UserController>().user().profilePic()) {
        bind<Image>("ProfilePic").setSprite(picture);
    } else {
        log.debug("[Logout] The account has no picture");
    }
}

void LogoutDialog::Logout() {
    // Closes first, because the controller's logout resets the game straight away.
    Close();
    instance<UserController>().FacebookLogout();
}

}  // namespace quorbly
