// When the weekend reminder is due, and what a reminder says.
#pragma once

#include <span>
#include <string>

#include "platform/engine/core/clock.h"
#include "platform/engine/core/random.h"

namespace quorbly {

namespace CUtils {
/// In minutes from `now`: until Friday at 18:00, or on a Friday evening the distance to 20:00.
double GetWeekEndNotificationTime(LocalTime now);
}  // namespace CUtils

/// One of the texts that have no placeholder; empty when there is none.
std::string drawPlainText(Random& random, std::span<const std::string> texts);

/// What the reminder after a quit can mention.
struct UnfinishedPlay {
    std::string unsolvedWord;
    int unclaimedCoins = 0;
    int percentUnlocked = 0;
};

/// A drawn text with its placeholder filled, or else a general one. It clears the fact that it mentions.
std::string drawQuitText(Random& random, std::span<const std::string> texts, UnfinishedPlay& play);

}  // namespace quorbly
