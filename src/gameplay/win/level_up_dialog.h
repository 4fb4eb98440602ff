// Pays the reward of a completed level, plainly or doubled through a video.
#pragma once

#include "framework/dialogs/dialog.h"
#include "framework/wallet/promised_prize.h"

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

    /// Holds the coins that the win stored as owed, so that the dialog pays them however it goes.
    PromisedPrize& prize_ = node().as<PromisedPrize>();
    int coin_ = consts.Level_Completion_Coins;
    bool claim_ = false;
};

}  // namespace quorbly
