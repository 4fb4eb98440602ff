/*
 * Shows the privacy text, keeping the template's own when the constant is empty, and records
 * acceptance only when the player presses submit, just before closing.
 */
#include "monetization/privacy/gdpr_dialog.h"

#include "platform/engine/widgets/text.h"
#include "state/device/links.h"

namespace quorbly {

void GDPRDialog::onCreate() {
    if (!consts.PrivacyText.empty()) bind<Text>("privacyText").setText(consts.PrivacyText);
    onClick("btnSubmit", &GDPRDialog::btnSubmit);
    onClick("PolicyUrl", [this] { CUtils::OpenURL(ctx, ctx.settings.privacyPage); });
}

void GDPRDialog::btnSubmit() {
    prefs.isGDPRAppeared.set(true);
    Close();
}

}  // namespace quorbly
