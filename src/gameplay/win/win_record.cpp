/*
 * Changes the stored progress in two steps that must run in order. `advanceActivePosition` judges
 * the win and moves the active position, and `recordWin` later copies that position to the
 * frontier.
 */
#include "gameplay/win/win_record.h"

#include "state/readers/puzzle_readers.h"

namespace quorbly {
namespace {

// A level up reports the level, and also the category if that is complete. Other wins report the
// word, or nothing when the puzzle has no word data.
void reportSelection(Context& ctx, const Win& win) {
    const auto [category, level, puzzle] = win.won;
    if (win.isLevelUp()) {
        ctx.analytics.SendEvent("levels", "selected", fmt::format("{}-{}", category, level));
        if (win.isWorldUp()) ctx.analytics.SendEvent("category", "selected", ctx.prefs.currentWorldName());
    } else if (const Words* words =
                   ctx.engine.instance<GameData_Deserialize>().Get_Word_Data(category, level, puzzle)) {
        ctx.analytics.SendEvent("words", "selected", words->wn);
    }
}

void reportCompletion(Context& ctx, std::string_view what, int reached) {
    ctx.analytics.SendEvent("activity", "event", what);
    ctx.analytics.SendEvent("progress", what, reached);
}

void moveFrontier(Context& ctx, const Win& win) {
    Prefs& prefs = ctx.prefs;
    if (win.isLevelUp()) {
        reportCompletion(ctx, "level_complete", prefs.Active_Level());
        prefs.TotalUnlockedLevelAdded.add(1);
    }
    if (win.isWorldUp()) {
        // The active position is already in the next category, so finishing the category with
        // index 2 reports 3.
        reportCompletion(ctx, "category_complete", prefs.Active_Category());
        prefs.IsTempRateUsHide.set(false);
    }
    prefs.UnSolvedWord.set("");
    prefs.SolvedWords.set("");
    ctx.consts.solvedWordsList.clear();
    // Correct only while the active position is still where `advanceActivePosition` put it.
    prefs.setUnlocked(prefs.active());
    prefs.GameCounter.add(1);
}

}  // namespace

Win advanceActivePosition(Context& ctx) {
    Prefs& prefs = ctx.prefs;
    const auto& content = ctx.engine.instance<GameSkeleton_Deserialize>();
    const Position at = prefs.active();
    // Read in full before `setActive` below, since it describes the won puzzle and not the next
    // one.
    const Win win{.won = at,
                  .puzzlesInLevel = content.Total_Words(at.category, at.level),
                  .levelsInCategory = content.Total_Levels(at.category),
                  .isLastLevel = prefs.IsLastLevel()};
    if (win.isLastLevel) reportSelection(ctx, win);

    const Position frontier = prefs.unlocked();
    prefs.GameState.set(fmt::format("{}|{}|{}", frontier.category, frontier.level, frontier.puzzle));
    prefs.setActive(win.next(prefs.AreYouZovediriz() || isPastLastCategory(ctx)));
    return win;
}

// Call it once per win, as the counters in `moveFrontier` rise each time. Listeners to the event
// find the frontier already moved.
void recordWin(Context& ctx, const Win& win) {
    ctx.analytics.SendEvent("progress", "word_complete", ctx.prefs.Active_Word());
    if (win.isLastLevel) moveFrontier(ctx, win);
    ctx.events.win();
}

// Categories count from 0, so with 10 of them the frontier is past the last at 10.
bool isPastLastCategory(Context& ctx) {
    return ctx.prefs.Unlocked_Category() >= ctx.engine.instance<GameSkeleton_Deserialize>().Total_Categories();
}

}  // namespace quorbly
