#include "platform/engine/core/clock.h"

namespace quorbly {

using namespace std::chrono;

LocalTime Clock::local() const {
    const UtcTime now = utc();
    return LocalTime{now.time_since_epoch() + utcOffset(now)};
}

year_month_day Clock::today() const {
    return year_month_day{floor<days>(local())};
}

microseconds Clock::timeOfDay() const {
    const LocalTime now = local();
    return now - floor<days>(now);
}

UtcTime Clock::toUtc(LocalTime time) const {
    // The offset depends on the answer, so a first guess picks the side of a daylight-saving change.
    const UtcTime asIfUtc{time.time_since_epoch()};
    return asIfUtc - utcOffset(asIfUtc - utcOffset(asIfUtc));
}

std::chrono::seconds ManualClock::utcOffset(UtcTime at) const {
    return zone_ ? zone_->utcOffset(at) : std::chrono::seconds{0};
}

}  // namespace quorbly
