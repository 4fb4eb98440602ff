// The lucky wheel's dialog, and what it offers to a player without spins.
#pragma once

#include "features/lucky_wheel/spin_wheel.h"

namespace quorbly {

class WheelOfFortuneDialog final : public Dialog {
public:
    using Dialog::Dialog;

    void Show() override;
    void RefreshWheelTag();
    /// For whoever has added spins while the dialog is open.
    void SetSpinValue();
    /// Offers the spin pack at the catalogue's price.
    void SpinIAP() { showSpinPack(std::nullopt); }

private:
    void onCreate() override;
    void onEnable() override { RefreshWheelTag(); }
    void onStart() override;

    void StoreParse();
    void showSpinPack(const std::optional<std::string>& localizedPrice);
    void InitWheel();
    void WatchRewardAds();
    void buySpins();

    SpinWheel& wheel_ = node().as<SpinWheel>();
    Button& buySpins_ = bind<Button>("buySpins");
    Node& loading_ = bind("loading");
};

}  // namespace quorbly
