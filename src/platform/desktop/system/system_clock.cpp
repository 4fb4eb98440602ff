/*
 * Reads the system's clocks in whole microseconds, and the local offset from the C library.
 */
#include "platform/desktop/system/system_clock.h"

#include <ctime>

namespace quorbly {

UtcTime SystemClock::utc() const {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

SteadyTime SystemClock::steady() const {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::steady_clock::now());
}

std::chrono::seconds SystemClock::utcOffset(UtcTime at) const {
    const std::time_t time = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
    std::tm local{};
    // The offset belongs to `at`, summer time included: 3600 is one hour ahead of UTC.
    return std::chrono::seconds{localtime_r(&time, &local) ? local.tm_gmtoff : 0};
}

}  // namespace quorbly
