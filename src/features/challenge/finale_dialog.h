// The celebration after the last category, which makes the player a top player.
#pragma once

#include "framework/dialogs/dialog.h"
#include "platform/engine/widgets/button.h"

namespace quorbly {

class ZovedirizDialog final : public Dialog {
public:
    using Dialog::Dialog;

private:
    void onCreate() override;
    /// A dialog on top of this one cuts the celebration short, so it starts over.
    void onEnable() override;

    Routine PlayAnimText();
    void play(std::string_view particlesId);
    void finish();
    void Share();
    void btnClose();

    Node& buttons_ = bind("buttons");
    Button& btnShare_ = bind<Button>("btnShare");
    Button& btnClose_ = bind<Button>("btnClose");
};

}  // namespace quorbly
