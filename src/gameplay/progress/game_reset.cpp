/*
 * Works in two steps. Game::Reset clears what is stored, along with the session values that would
 * outlive it in memory. CUtils::ResetGame then derives the active position and the totals anew,
 * raises the events and reloads the scene; it also serves restored preferences, so it wipes none
 * of them.
 */
#include "gameplay/progress/game_reset.h"

#include "features/daily_puzzle/today.h"
#include "features/day/day_action.h"
#include "framework/scenes/screen_fader.h"
#include "state/readers/feature_readers.h"
#include "state/readers/puzzle_readers.h"
#include "state/updates/remote_setting_controller.h"

namespace quorbly {

void Game::Reset() {
    prefs.encrypted().clear();
    // This has to follow the clear, which would erase whatever it stores.
    instance<RemoteSettingController>().HandleRemoteUpdate();

    std::error_code failure;
    // With an error code the call reports a failure instead of throwing, so the reset carries on.
    // A folder that does not exist is no failure.
    std::filesystem::remove_all(ctx.services.persistentFolder, failure);
    if (failure) log.error("The saved content could not be deleted: {}", failure.message());

    consts.GameSession = 0;
    consts.IS_Daily_Puzzle_Finished = false;
    prefs.unlockedDailyPuzzleWord.set(0);
    prefs.DailyPuzzleIndex.set(0);
    prefs.DailyDictionaryIndex.set(0);
    prefs.todays_Word_Counter.set(0);
    prefs.LastdayNumber.set(-1);
    instance<DayAction>().ReloadDayData();
}

void CUtils::ResetGame(Context& ctx) {
    Prefs& prefs = ctx.prefs;
    // A board stores these as it goes, which would put the old cells over the wiped or restored ones.
    ctx.consts.solvedWordsList.clear();
    ctx.consts.Solved_Daily_Puzzle_Words.clear();
    prefs.setActive(prefs.unlocked());
    ctx.consts.setLoaderEconomy(prefs.isNewUser());
    // Either reader may be absent, and its stored total then stays as it was.
    if (auto* daily = ctx.engine.find<Puzzle_Deserialize>()) prefs.totalWords_Puzzle.set(daily->Total_PuzzleWords());
    if (auto* words = ctx.engine.find<TodaysWord_Deserialize>()) {
        prefs.totalWords_Dictionary.set(words->Total_DictionaryWord());
    }
    prefs.onSpinValueChange(prefs.TotalSpinFreeTurn());

    ctx.consts.IS_Daily_Puzzle_Finished = false;
    // A restored board that is full has had its gift.
    if (announcePuzzleProgress(ctx) >= 1) prefs.IsDailyPuzzleWordSolved.set(true);
    ctx.events.ReloadGame();
    ctx.events.initEnd();
    LoadScene(ctx, ctx.engine.stage().activeScene().buildIndex, true);
}

}  // namespace quorbly
