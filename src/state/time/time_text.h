// The texts in which times are stored and shown. A parser answers nothing for a text of any other shape.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/core/clock.h"

namespace quorbly {

/// "2026-12-23,10:00:00". The text does not say which zone it is in.
std::string dateTimeText(LocalTime time);
std::string dateTimeText(UtcTime time);
/// The time since 1970 in the text's own zone. A blank or a "T" may stand for the comma.
std::optional<std::chrono::seconds> parseDateTime(std::string_view text);

/// "10:20:00", without whole days or fractions of a second.
std::string clockText(std::chrono::microseconds time);
/// The same, followed by a point and seven digits when there is a fraction.
std::string timeOfDayText(std::chrono::microseconds time);
std::optional<std::chrono::microseconds> parseTimeOfDay(std::string_view text);

}  // namespace quorbly
