// The in-house promotion that stands in for an interstitial that cannot be had.
#pragma once

#include "platform/services/sheets/sheet.h"

namespace quorbly {

class PromoAd final : public Sheet {
public:
    /// `onContinue` runs once, for either button. The panel stays until its opener destroys it, behind the fader.
    PromoAd(const Placement& placement, Callback<> onContinue) : Sheet(placement), onContinue_(std::move(onContinue)) {}

private:
    void onConfirm() override;
    void onClose() override { std::exchange(onContinue_, {})(); }

    Callback<> onContinue_;
};

}  // namespace quorbly
