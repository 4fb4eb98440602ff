// Pays coins for each promoted app that the player has installed, and leads to the video and the lucky wheel.
#pragma once

#include <array>
#include <string>

#include "framework/dialogs/dialog.h"
#include "platform/engine/widgets/button.h"

namespace quorbly {

class FreeCoinsDialog final : public Dialog {
public:
    using Dialog::Dialog;

private:
    struct AppRow {
        int number;  ///< Ends the ids of its widgets.
        const Settings::PromotedApp& app;
        int reward;
        Key<bool>& isPaid;
        const char* clickEvent;
        const char* label;
    };

    void onCreate() override;
    void onEnable() override { SetText(); }
    void onPause(bool paused) override;
    void onFocus(bool focused) override;

    void SetText();
    void OpenApp(const AppRow& row);
    void openStorePage(const AppRow& row);
    void btnSpin();
    [[nodiscard]] Button& buttonOf(const AppRow& row) const;

    const Settings::PromotedApps& apps_ = ctx.settings.promotedApps;
    const std::array<AppRow, 3> rows_{{
        {1, apps_.lumaroo, consts.Install_App1, prefs.isApp1Installed, "promoclick", "lumaroo"},
        {2, apps_.tindlebo, consts.Install_App2, prefs.isApp2Installed, "promoClick", "tindlebo"},
        {3, apps_.tessaly, Const::Install_App3, prefs.isApp3Installed, "promoclick", "tessaly"},
    }};
    Color cActive_ = attribute("cActive", Color{});
    Color cInstall_ = bind<Button>("MainbtnApp1").color();
};

}  // namespace quorbly
