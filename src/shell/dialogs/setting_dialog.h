// The sound and reminder switches, and the ways to help, support, sharing and the cloud.
#pragma once

#include "framework/dialogs/dialog.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

class SettingDialog final : public Dialog {
public:
    using Dialog::Dialog;

    void Show() override;

private:
    void onCreate() override;
    void bindSwitch(std::string_view id, bool isOn, void (SettingDialog::*swap)(bool));
    void SwapSound(bool on);
    void SwapNotification(bool on);
    void RefreshProfile();

    void btnFB();
    void btnConnectUs();
    void btnShare();
    void btnTessalyPromo();
    void btnLogin();

    Text& versionText_ = bind<Text>("versionText");
};

}  // namespace quorbly
