// The two countdowns to the end of the local day.
#pragma once

#include "features/day/countdown.h"

namespace quorbly {

/// The time until the next daily bonus.
class DailyRewardTimer final : public Countdown {
public:
    static constexpr std::string_view kName = "KxT4";

    explicit DailyRewardTimer(const Placement& placement)
        : Countdown(placement, kName, &Prefs::isDailyRewardTimerStart) {}

    void OnBtnPress() override;
    void SetValues() override;
    /// Resumes the countdown, unless that was done since it last ended.
    void CheckForDailyRewardTimer();

    Event<> ended;

private:
    void onCreate() override { CheckForDailyRewardTimer(); }
    void onPause(bool paused) override;
    void CreateTimerObject() override;
    void SetTheTimeWhenClockStart() override;

    bool HasTimerObj_ = false;
};

/// The time until the next daily puzzle. Its end raises `Prefs::onPuzzleClockComplete`.
class PuzzleTimer final : public Countdown {
public:
    static constexpr std::string_view kName = "KxT3";

    explicit PuzzleTimer(const Placement& placement) : Countdown(placement, kName, &Prefs::isPuzzleTimerStart) {}

    void OnBtnPress() override;
    void SetValues() override;
    void CheckForPuzzleTimer() { CheckAndStart(true); }

private:
    void onCreate() override { CheckForPuzzleTimer(); }
    void onFocus(bool focused) override;
    void CreateTimerObject() override { makeTimer(prefs.PuzzleTime()); }
};

}  // namespace quorbly
