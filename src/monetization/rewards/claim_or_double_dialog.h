// Lets the player take a reward plainly, or watch a video to have it doubled.
#pragma once

#include <functional>
#include <string_view>

#include "framework/wallet/promised_prize.h"
#include "monetization/rewards/doubling_dialog.h"

namespace quorbly {

/// The dialog of kind `_2XCoinCommon`. Its opener loads it at once. The reward is earned by then, so it is paid plainly
/// should the dialog or the app close before the player has chosen.
class _2xCommonDialog final : public DoublingDialog {
public:
    using DoublingDialog::DoublingDialog;

    /// `dialogType` opens again after the claim, though with `doNotShow` not after a plain one. At most one of the two
    /// actions runs, once: `on2xClaim` when the video has been watched. They outlive their opener, so they should
    /// capture the context and not a dialog.
    void Load2xDialog(std::string_view title, int coinValue, DialogType dialogType, bool isPregenrated, bool doNotShow,
                      std::function<void()> onSimpleClaim = {}, std::function<void()> on2xClaim = {});

private:
    struct Reward {
        int coins = 0;
        DialogType origin = DialogType::Settings;
        bool isPregenrated = false;
        bool doNotShow = true;
        std::function<void()> onSimpleClaim;
        std::function<void()> on2xClaim;
    };

    void onCreate() override;
    void btnWatchAd();
    void btnClaim();

    PromisedPrize& prize_ = node().as<PromisedPrize>();
    Reward reward_;
    bool claim_ = false;
};

}  // namespace quorbly
