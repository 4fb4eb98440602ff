// Shows the captured screen, and hands it to the share sheet with a message that fits the occasion.
#pragma once

#include <filesystem>
#include <string_view>

#include "framework/dialogs/dialog.h"
#include "monetization/sharing/share_screen.h"

namespace quorbly {

class ShareDialog final : public Dialog {
public:
    using Dialog::Dialog;

    void Show() override;

private:
    void onCreate() override;
    void onEnable() override { btnClose_.setActive(false); }
    void onDisable() override;
    void onPause(bool paused) override;

    Routine showPicture();
    Routine pictureWritten();
    Routine ShareScreenshot();
    void BtnClose();

    Node& btnClose_ = bind("btnClose");
    const std::filesystem::path filePath_ = ctx.services.persistentFolder / kSharedPicture;
    std::string_view msg_;
    RoutineHandle sharing_;
};

}  // namespace quorbly
