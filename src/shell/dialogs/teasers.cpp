/*
 * Picks two kinds of progress line by a draw and turns the player's standing into a message and a
 * bar fill for each. chooseTeasers settles the pair; makeTeaser then serves one kind at a time,
 * using the kind's number as its place in the texts. Nothing is kept between calls.
 */
#include "shell/dialogs/teasers.h"

#include <algorithm>

#include "state/text/format_text.h"
#include "state/text/strings.h"

namespace quorbly {

constexpr const char* CompletePuzzleMsg = "You are playing awesome. Keep Progressing!";
constexpr const char* CompleteLevelMsg = "Very few have cleared next level. Keep Playing!";
constexpr float kDailyPuzzleBegun = 0.1F;

float fillOf(float achieved, float target) {
    // A level with a single puzzle makes the target 0, which must not be divided by.
    return target > 0 ? achieved / target : 0;
}

float fillOfPercent(float percent) {
    return std::clamp(percent / 100, 0.F, 1.F);
}

std::array<TeaserKind, 2> chooseTeasers(int draw, float dailyRatio) {
    using enum TeaserKind;
    if (draw == 0) return {Percentile, Level};
    if (draw == 1) return {Level, dailyRatio >= kDailyPuzzleBegun ? DailyPuzzle : Percentile};
    if (draw == 2 && dailyRatio > kDailyPuzzleBegun) return {DailyPuzzle, Category};
    // Also reached by draw 2 while the daily puzzle is barely begun.
    return {Category, Level};
}

Teaser makeTeaser(TeaserKind kind, const Standing& standing, std::span<const std::string> texts) {
    const auto place = static_cast<std::size_t>(kind);
    const std::string_view text = place < texts.size() ? std::string_view{texts[place]} : CompletePuzzleMsg;
    const Position& at = standing.frontier;
    switch (kind) {
        case TeaserKind::Percentile:
            return {formatText(text, standing.percentile),
                    fillOfPercent(static_cast<float>(parseDouble(standing.percentile).value_or(0)))};
        case TeaserKind::Level: {
            // Puzzles count from 0: with 10 in the level, last is 9, so at puzzle 3 the text gets
            // 6 and the bar 3/9.
            const int last = standing.puzzlesInLevel - 1;
            return {formatText(text, last > at.puzzle ? last - at.puzzle : last),
                    fillOf(static_cast<float>(at.puzzle), static_cast<float>(last))};
        }
        case TeaserKind::DailyPuzzle: {
            const float ratio = standing.dailyRatio;
            // A ratio of 0.25 leaves 75 to announce; from 1 up nothing is left, so the fixed line
            // replaces the text.
            return {ratio >= 1 ? CompletePuzzleMsg : formatText(text, static_cast<int>(100 - ratio * 100)),
                    std::clamp(ratio, 0.F, 1.F)};
        }
        case TeaserKind::Category: {
            const int last = standing.levelsInCategory - 1;
            return {last <= at.level ? CompleteLevelMsg : formatText(text, last - at.level, standing.categoryName),
                    fillOf(static_cast<float>(at.level), static_cast<float>(last))};
        }
    }
    return {};
}

}  // namespace quorbly
