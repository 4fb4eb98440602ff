// The mechanism of the stored countdowns: start, resume after a restart, tick once a second, end.
#pragma once

#include <optional>
#include <string>

#include "state/game_component.h"
#include "state/time/kx_timer.h"

namespace quorbly {

/// Reach a countdown with `instance<T>()`. Making it resumes the stored one, or ends it if it has run out.
class Countdown : public GameComponent {
public:
    /// Starts the countdown now.
    virtual void OnBtnPress();
    void startUnlessRunning();
    /// Resumes a stored countdown, or ends one that has run out. With `fromBGApp`, one that ticks is left to its tick.
    virtual void CheckAndStart(bool fromBGApp);
    /// The end action.
    virtual void SetValues();

    [[nodiscard]] bool isTicking() const { return timer_ && timer_->isTimerStart() && running_(); }
    /// As "hh:mm:ss".
    [[nodiscard]] virtual std::string timeLeft() const;
    /// Forgets the stored countdown without its end action.
    static void forget(Prefs& prefs, std::string_view name, Key<bool>& running);

    /// Raised each second with the time left.
    Event<const std::string&> ticked;

protected:
    Countdown(const Placement& placement, std::string_view name, Key<bool> Prefs::*running);

    virtual void CreateTimerObject() = 0;
    virtual void SetTheTimeWhenClockStart();
    virtual void tick();
    /// The moment at which a timer is found to have run out.
    enum class Found { Ticking, Restoring, Returning };
    virtual void runOut(Found /*moment*/) { SetValues(); }

    void makeTimer(int seconds) { timer_.emplace(*this, name_, seconds); }

private:
    Routine UpdateWaitingPeriod();

    std::string_view name_;
    Key<bool>& running_;
    std::optional<KxTimer> timer_;
    RoutineHandle ticking_;
};

}  // namespace quorbly
