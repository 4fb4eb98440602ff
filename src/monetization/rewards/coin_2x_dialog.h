// Follows every doubling video: it pays twice the pending amount, and then moves on.
#pragma once

#include "framework/wallet/promised_prize.h"
#include "monetization/rewards/doubling_dialog.h"

namespace quorbly {

class Coin2xDialog final : public DoublingDialog {
public:
    using DoublingDialog::DoublingDialog;

private:
    void onCreate() override;
    void Claim();
    void leave();

    PromisedPrize& prize_ = node().as<PromisedPrize>();
    int Jumpscene_ = consts.JumpScene;
    int NetAmt_ = 2 * consts._2xCoin;
    bool claimClick_ = false;
};

}  // namespace quorbly
