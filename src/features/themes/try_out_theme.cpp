/*
 * Fills the two theme invitations and puts an offered theme into use. The try-out copies the
 * pending offer into its button's handler and then clears the message, so a later tap doesn't
 * depend on it.
 */
#include "features/themes/try_out_theme.h"

#include "features/themes/theme_choice.h"
#include "framework/dialogs/dialog_controller.h"
#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {
namespace {

constexpr const char* DefaultMsg = "We have added 'Themes' to make your experience more pleasant.";
constexpr const char* UnlockedThemeMsg = "Congrats!\nNew Theme Unlocked";
constexpr int kFirstThemeCategory = 2;

}  // namespace

void TryOutTheme::onCreate() {
    const std::optional<ThemeOffer> offer = pendingThemeOffer(ctx);
    // With no offer the dialog still opens, with its template's texts and no apply button.
    bind("btnApply").setActive(offer.has_value());
    if (!offer) return;
    log.debug("[Try Theme ]:{}", remoteVar.ThemeMessage);
    bind<Text>("txtTitle").setText(offer->title);
    bind<Text>("txtMessage").setText(offer->message);
    bind<Image>("imgTheme").setSprite(themePreview(ctx, offer->theme));
    onClick("btnApply", [this, offer] { ThemeApply(offer->theme, offer->isFree()); });
    remoteVar.ThemeMessage.clear();
}

void TryOutTheme::ThemeApply(const std::string& name, bool isFree) {
    // ThemeManager goes back to LastActiveTheme when it is created, so a theme that isn't free is
    // written only to CurrentSavedTheme and ends there.
    if (isFree) prefs.LastActiveTheme.set(name);
    log.debug("[TN] :{}", name);
    prefs.CurrentSavedTheme.set(name);
    CUtils::ApplyTheme(ctx);
}

void ThemeAvailableDialog::onCreate() {
    prefs.showThemeAvailableDialog.set(true);
    bind<Text>("txtThemeMsg").setText(prefs.Unlocked_Category() < kFirstThemeCategory ? DefaultMsg : UnlockedThemeMsg);
    onClick("btnOK", &ThemeAvailableDialog::btnOK);
}

void ThemeAvailableDialog::btnOK() {
    events.bannerWanted(false);
    // The current dialog closes as the shop opens.
    showDialog(ctx, DialogType::Theme, DialogShow::REPLACE_CURRENT);
}

}  // namespace quorbly
