// The lines of progress with which the quit dialog tries to keep the player.
#pragma once

#include <array>
#include <span>
#include <string>

#include "state/position.h"

namespace quorbly {

/// Each is also the place of its text in the configured list.
enum class TeaserKind { Percentile, Level, DailyPuzzle, Category };

struct Standing {
    Position frontier;
    int puzzlesInLevel = 0;
    int levelsInCategory = 0;
    std::string categoryName;
    std::string percentile;
    float dailyRatio = 0;
};

struct Teaser {
    std::string message;
    float fill = 0;
};

/// `draw` is a random place in the configured list.
std::array<TeaserKind, 2> chooseTeasers(int draw, float dailyRatio);
/// Where the list has no text for that kind, the teaser is plain encouragement.
Teaser makeTeaser(TeaserKind kind, const Standing& standing, std::span<const std::string> texts);

/// `achieved` over `target`; 0 without a target.
float fillOf(float achieved, float target);
float fillOfPercent(float percent);

}  // namespace quorbly
