// The wall clock and the time zone, as the host tells them.
#pragma once

#include <chrono>

namespace quorbly {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;
/// A moment on a clock that nobody sets, for measuring how long something lasts.
using SteadyTime = std::chrono::time_point<std::chrono::steady_clock, std::chrono::microseconds>;

class Clock {
public:
    virtual ~Clock() = default;

    [[nodiscard]] virtual UtcTime utc() const = 0;
    /// Moves on as time passes, whatever is done to the wall clock.
    [[nodiscard]] virtual SteadyTime steady() const = 0;
    /// How far local time is ahead of UTC at that moment.
    [[nodiscard]] virtual std::chrono::seconds utcOffset(UtcTime at) const = 0;

    [[nodiscard]] LocalTime local() const;
    [[nodiscard]] std::chrono::year_month_day today() const;
    [[nodiscard]] std::chrono::microseconds timeOfDay() const;
    [[nodiscard]] UtcTime toUtc(LocalTime time) const;
};

/// A clock that only moves when it is told to. It keeps the time zone of another clock, or else UTC. Setting or
/// stepping it moves the wall clock alone, as a user or a time server would; only the passing of time moves the steady
/// clock.
class ManualClock final : public Clock {
public:
    explicit ManualClock(const Clock* zone = nullptr) : zone_(zone) {}

    [[nodiscard]] UtcTime utc() const override { return now_; }
    [[nodiscard]] SteadyTime steady() const override { return steady_; }
    [[nodiscard]] std::chrono::seconds utcOffset(UtcTime at) const override;

    void set(LocalTime time) { now_ = toUtc(time); }
    void step(std::chrono::microseconds by) { now_ += by; }
    /// Time passes.
    void advance(std::chrono::microseconds by) {
        now_ += by;
        steady_ += by;
    }

private:
    const Clock* zone_;
    UtcTime now_{};
    SteadyTime steady_{};
};

}  // namespace quorbly
