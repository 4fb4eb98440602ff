// The countdown of the timed offer. It raises `GameEvents::onTimeUIChange` every second.
#pragma once

#include "state/game_component.h"
#include "state/time/kx_timer.h"

namespace quorbly {

/// Reach it through `instance<DailyOffer>()`. It resumes a stored countdown as it is made.
class DailyOffer final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Starts a countdown of that many seconds, in the place of any that runs.
    void OnBtnPress(int delayTime);
    /// Resumes the stored countdown, or ends the offer when its time has passed.
    void CheckAndStart(bool fromBGApp);
    /// Ends the offer, if one is active.
    void SetValuesOffer();
    /// The resume check, unless it has run since the last offer ended.
    void CheckForOfferTimer();

    /// As "hh:mm:ss".
    [[nodiscard]] std::string remainingTime() const;

private:
    void onCreate() override { CheckForOfferTimer(); }
    void onPause(bool paused) override;
    void SetTheTimeWhenClockStart();
    Routine tick();

    std::optional<KxTimer> KxT2_;
    RoutineHandle ticking_;
    bool hasObject_ = false;
};

}  // namespace quorbly
