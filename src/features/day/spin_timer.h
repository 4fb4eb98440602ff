// The countdown that gives a spin back to a player who has none.
#pragma once

#include "features/day/countdown.h"

namespace quorbly {

/// The UTC clock decides its end, so that neither midnight nor a change of time zone shortens the wait.
class SpinTimer final : public Countdown {
public:
    explicit SpinTimer(const Placement& placement) : Countdown(placement, "KxT1", &Prefs::isSpinTimerStart) {}

    void OnBtnPress() override;
    void CheckAndStart(bool fromBGApp) override;
    /// Grants the refill.
    void SetValues() override;
    /// Resumes the countdown, unless that was done since it last ended.
    void CheckForSpinTimer();
    [[nodiscard]] std::string timeLeft() const override;

private:
    void onCreate() override { CheckForSpinTimer(); }
    void CreateTimerObject() override;
    void tick() override;
    void runOut(Found moment) override;

    bool hasTimerObj_ = false;
};

namespace CUtils {
/// Grants the refill if its wait is over, and else resumes its countdown.
void CheckInClock(Context& ctx);
}  // namespace CUtils

}  // namespace quorbly
