/*
 * Checks the saved frontier against the content's own counts and derives replacement figures from
 * them. Both repairs need the loaded GameSkeleton_Deserialize and change nothing without it. The
 * completion flags of worlds are separate: they sit in the encrypted store, one key per world.
 */
#include "state/progress/frontier.h"

#include "state/readers/puzzle_readers.h"

namespace quorbly::CUtils {
namespace {

constexpr std::string_view kCompletedPrefix = "Completed_World_";

std::string completedKey(int world) {
    return fmt::format("{}{}", kCompletedPrefix, world);
}

/// A count of 0 means that the content does not say.
bool isPast(int index, int count) {
    return count != 0 && index >= count;
}

bool liesOutside(const GameSkeleton_Deserialize& content, Position at) {
    return isPast(at.category, content.Total_Categories()) || isPast(at.level, content.Total_Levels(at.category)) ||
           isPast(at.puzzle, content.Total_Words(at.category, at.level));
}

}  // namespace

bool isLastUnlockedWord(const Context& ctx) {
    return ctx.prefs.IsLastLevel();
}

void MatchBackupState(Context& ctx) {
    if (ctx.prefs.AreYouZovediriz()) return;
    const auto* content = ctx.engine.find<GameSkeleton_Deserialize>();
    if (!content) return ctx.log.debug("___________ Match BAckup Exception:");
    // A frontier that fits the content is left alone, so repeated calls do no harm.
    if (!liesOutside(*content, ctx.prefs.unlocked())) return;

    ctx.log.debug("Check For the BackUp");
    Position at{.level = std::max(0, ctx.prefs.TotalUnlockedLevelAdded())};
    while (at.category < content->Total_Categories() && content->Total_Levels(at.category) <= at.level) {
        // Spends the total level by level count of each category: with categories of 5 and 10
        // levels, a total of 7 ends at category 1, level 2.
        at.level -= content->Total_Levels(at.category++);
    }
    // Keeps the stored word within the level, so 15 in a level of 12 words becomes 11. The outer
    // max turns the -1 of a level without words into 0.
    at.puzzle = std::max(0, std::min(ctx.prefs.Unlocked_Word(), content->Total_Words(at.category, at.level) - 1));
    ctx.prefs.setUnlocked(at);
}

void GetTotalGame(Context& ctx) {
    const auto* content = ctx.engine.find<GameSkeleton_Deserialize>();
    // Only a counter that is still empty is filled; one that already counts is kept.
    if (!content || ctx.prefs.GameCounter() > 0) return;

    const Position frontier = ctx.prefs.unlocked();
    int ordinal = frontier.puzzle + 1;
    for (int category = 0; category < content->Total_Categories(); ++category) {
        for (int level = 0; level < content->Total_Levels(category); ++level) {
            // With the frontier's own puzzle number on both sides, only category and level decide,
            // and the frontier's level is not added. At level 2, puzzle 3 of the first category,
            // with 10 words a level, the ordinal is 4 + 10 + 10 = 24.
            if (Position{category, level, frontier.puzzle} < frontier) ordinal += content->Total_Words(category, level);
        }
    }
    ctx.prefs.GameCounter.set(ordinal);
}

bool isWorldComplete(const Context& ctx, int world) {
    return ctx.prefs.encrypted().getBool(completedKey(world));
}

bool isWorldCompleteKey(std::string_view key) {
    return key.starts_with(kCompletedPrefix);
}

void SetWorldComplete(Context& ctx, int world) {
    ctx.prefs.encrypted().setBool(completedKey(world), true);
}

}  // namespace quorbly::CUtils
