// Pays the reward of a completed level, plainly or doubled through a video.
#pragma once

#include "framework/dialogs/dialog.h"

namespace quorbly {

class LevelUPDialog final : public Dialog {
public:
    using Dialog::Dialog;

    void btnClaim();

private:
    void onCreate() override;
    void onStart() override;
    void watchAd();
    [[nodiscard]] int nextScene() const;

    int coin_ = consts.Level_Completion_Coins;
    bool claim_ = false;
};

}  // namespace quorbly
