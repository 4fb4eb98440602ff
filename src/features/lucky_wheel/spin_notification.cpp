/*
 * Shows the number of free spins and pulses while it is above zero. Enabling shows the stored
 * count first, then has CheckInClock grant a refill that is due.
 */
#include "features/lucky_wheel/spin_notification.h"

#include "features/day/spin_timer.h"
#include "framework/animation/tween_manager.h"

namespace quorbly {

constexpr float kSpinsPulse = 0.9F;

void SpinNotification::onEnable() {
    onSpinValue(prefs.TotalSpinFreeTurn());
    CUtils::CheckInClock(ctx);
}

void SpinNotification::onSpinValue(int value) {
    log.debug("############################### Spin Update :::::::::::::::::::{}", value);
    txtSpin_.setNumber(value);
    // Stopped for every value, so pulses do not pile up and zero leaves the button still.
    TweenManager::DisableTween(node());
    if (value > 0) TweenManager::ButtonActiveEffect(node(), kSpinsPulse);
}

}  // namespace quorbly
