/*
 * Times are written and read in fixed layouts, with the parsers testing the shape of a text before
 * they take numbers from it. The date functions build on the time-of-day functions, which also
 * serve on their own. Shape alone does not make a value valid, so ranges are checked afterwards.
 */
#include "state/time/time_text.h"

#include <algorithm>

#include <fmt/format.h>

#include "state/text/strings.h"

namespace quorbly {
namespace {

using namespace std::chrono;

// In a shape, "0" stands for any digit.
constexpr std::string_view kDateShape = "0000-00-00";
constexpr std::string_view kClockShape = "00:00:00";
constexpr std::string_view kFractionShape = ".0000000";
// Seven digits count steps of 100 nanoseconds, ten to a microsecond.
constexpr int kFractionsPerMicrosecond = 10;

bool hasShape(std::string_view text, std::string_view shape) {
    // std::ranges::equal also compares the lengths, so a text that is too short or too long fails.
    return std::ranges::equal(text, shape, [](char given, char wanted) {
        return wanted == '0' ? given >= '0' && given <= '9' : given == wanted;
    });
}

int numberAt(std::string_view text, std::size_t start, std::size_t digits) {
    return parseInt(text.substr(start, digits)).value_or(0);
}

}  // namespace

std::string dateTimeText(LocalTime time) {
    // floor rounds towards the past even before 1970, so the time since midnight is not negative.
    const auto midnight = floor<days>(time);
    const year_month_day date{midnight};
    return fmt::format("{:04}-{:02}-{:02},{}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()},
                       clockText(time - midnight));
}

std::string dateTimeText(UtcTime time) {
    // Only the type changes here; the time is not shifted to another zone.
    return dateTimeText(LocalTime{time.time_since_epoch()});
}

std::optional<std::chrono::seconds> parseDateTime(std::string_view text) {
    const std::size_t gap = text.find_first_of(", T");
    if (gap == std::string_view::npos || !hasShape(text.substr(0, gap), kDateShape)) return std::nullopt;
    const year_month_day date = year{numberAt(text, 0, 4)} / numberAt(text, 5, 2) / numberAt(text, 8, 2);
    const std::optional<microseconds> time = parseTimeOfDay(text.substr(gap + 1));
    // "2026-02-30" has the right shape but is no date, which ok() detects.
    if (!date.ok() || !time) return std::nullopt;
    // Fractions of a second are dropped: "1970-01-02,00:00:10.5000000" gives 86400 + 10 = 86410.
    return sys_days{date}.time_since_epoch() + floor<std::chrono::seconds>(*time);
}

std::string clockText(microseconds time) {
    // Whole days are removed, so 25 hours read "01:00:00".
    const hh_mm_ss parts{time % days{1}};
    return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

std::string timeOfDayText(microseconds time) {
    // A quarter of a second is 250000 microseconds, written as ".2500000".
    const auto fraction = (time % 1s).count() * kFractionsPerMicrosecond;
    return fraction == 0 ? clockText(time) : fmt::format("{}.{:07}", clockText(time), fraction);
}

std::optional<microseconds> parseTimeOfDay(std::string_view text) {
    // This test also proves that the text has at least eight characters, without which the substr
    // below would throw.
    if (!hasShape(text.substr(0, kClockShape.size()), kClockShape)) return std::nullopt;
    const std::string_view fraction = text.substr(kClockShape.size());
    if (!fraction.empty() && !hasShape(fraction, kFractionShape)) return std::nullopt;
    const hours hour{numberAt(text, 0, 2)};
    const minutes minute{numberAt(text, 3, 2)};
    const std::chrono::seconds second{numberAt(text, 6, 2)};
    if (hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;
    const int fractions = fraction.empty() ? 0 : numberAt(fraction, 1, fraction.size());
    // The division drops the seventh digit: ".1234567" becomes 123456 microseconds.
    return hour + minute + second + microseconds{fractions / kFractionsPerMicrosecond};
}

}  // namespace quorbly
