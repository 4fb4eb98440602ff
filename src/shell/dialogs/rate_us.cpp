/*
 * Opens rating once and closes shortly after, or records the refusal in `IsTempRateUsHide` and
 * closes at once.
 */
#include "shell/dialogs/rate_us.h"

#include "state/device/links.h"

namespace quorbly {

constexpr float kCloseDelay = 0.8F;

void RateUs::onCreate() {
    onClick("btnRate", &RateUs::btnRate);
    onClick("btnClose", &RateUs::btnClose);
}

void RateUs::btnRate() {
    // Further taps during the 0.8 seconds before closing do nothing.
    if (std::exchange(isPressed_, true)) return;
    CUtils::RateGame(ctx);
    after(kCloseDelay, [this] { Close(); });
}

void RateUs::btnClose() {
    prefs.IsTempRateUsHide.set(true);
    Close();
}

}  // namespace quorbly
