// A named countdown that survives a restart by storing the time of day at which it began.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/engine/flow/routine.h"

namespace quorbly {

struct Context;

/// Only the time of day is stored, so a countdown that began before midnight reads as not running after it.
class KxTimer {
public:
    /// The countdown ticks on a routine of `owner`, which must outlive this object.
    KxTimer(Component& owner, std::string_view name, int seconds);
    KxTimer(const KxTimer&) = delete;
    KxTimer& operator=(const KxTimer&) = delete;
    ~KxTimer() { ticking_.stop(); }

    /// Whether a start is stored. One that does not parse counts as absent.
    [[nodiscard]] bool isDataSave() const { return storedStart().has_value(); }
    /// Stores now as the start.
    void SaveTime();
    /// Whether the countdown runs, by the wall clock. It also sets the remaining time.
    bool CheckTimer();
    void StartTimer();
    /// Also deletes the stored start.
    void StopTimer();

    [[nodiscard]] bool isTimerStart() const { return running_; }
    [[nodiscard]] std::chrono::microseconds remaining() const { return remaining_; }
    /// The remaining time as "hh:mm:ss"; "00:00:00" unless it runs.
    [[nodiscard]] std::string GetTime() const;

private:
    [[nodiscard]] std::optional<std::chrono::microseconds> storedStart() const;
    Routine tick();

    Component& owner_;
    Context& ctx_;
    std::string key_;
    std::chrono::seconds period_;
    std::chrono::microseconds remaining_{};
    bool running_ = false;
    RoutineHandle ticking_;
};

}  // namespace quorbly
