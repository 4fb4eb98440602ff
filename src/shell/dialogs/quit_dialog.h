// Asks whether to leave, beside the player's progress or, while ads are on, a sibling game.
#pragma once

#include "framework/dialogs/dialog.h"
#include "shell/dialogs/teasers.h"

namespace quorbly {

class QuitDialog final : public Dialog {
public:
    using Dialog::Dialog;

    void CloseByOverlay() override { Close(); }

private:
    void onCreate() override;
    void showTeasers();
    void showTeaser(Node& panel, const Teaser& teaser);
    void showPromotion();

    void BtnQuit();
    void btnRateUs();
    void StartRatingProcess();

    const Settings::PromotedApp* promoted_ = nullptr;
};

}  // namespace quorbly
