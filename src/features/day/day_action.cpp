/*
 * Renews the word and the puzzle of the day when the stored day number falls behind today's.
 * StartDay connects the events and makes the first check. CheckForDay records the day, but the
 * items are picked only once their lists are parsed, there or later through an event, with
 * isNewDay_ carrying the finding until then. CheckBonusTimer begins another cycle when a whole day
 * has passed.
 */
#include "features/day/day_action.h"

#include "features/daily_puzzle/stickers.h"
#include "features/day/midnight_timers.h"
#include "features/day/spin_timer.h"
#include "framework/dialogs/dialog_controller.h"
#include "framework/scenes/base_controller.h"
#include "framework/scenes/screen_fader.h"
#include "state/progress/mode_puzzles.h"
#include "state/readers/feature_readers.h"
#include "state/readers/puzzle_readers.h"
#include "state/time/action_timers.h"
#include "state/time/time_text.h"

namespace quorbly {

constexpr const char* kStoredDayKey = "day_action_Login";
constexpr int kDayInterval = 1;

// The counter moves first and the index follows: after item 4 both hold 5. Callers ask hasNext
// beforehand, which in a list of ten refuses at counter 9, the last index.
void DayAction::DailyList::takeNext() {
    counter.add(1);
    index.set(counter());
}

// Once the list is used up, today's item is a drawn one, and its index may well be below the counter.
void DayAction::DailyList::catchUp() {
    // With ten items, counter 7 and index 3 become index 7. At counter 9 hasNext is false, and a
    // drawn index 3 stays.
    if (hasNext() && index() < counter()) index.set(counter());
}

void DayAction::StartDay() {
    listen(prefs.onPuzzleClockComplete, &DayAction::CheckBonusTimer);
    listen(instance<TodaysWord_Deserialize>().parseComplete, &DayAction::GetTodaysDictionaryWord);
    listen(instance<Puzzle_Deserialize>().parseComplete, &DayAction::GetPuzzleWord);
    listen(events.ReloadGame, &DayAction::CheckBonusTimer);
    listen(engine().stage().sceneLoading, &DayAction::reopenDailyPuzzle);
    words_.catchUp();
    puzzles_.catchUp();
    CheckForDay();
}

void DayAction::CheckForDay() {
    if (std::exchange(isInit_, true)) return;
    const int today = static_cast<int>(CUtils::GetCurrentTimeInDays(ctx));
    // A missing entry reads as -1, so a first run counts as a new day. With 100 stored, day 101 is
    // new, while day 100 and an earlier one after the clock is set back are not.
    isNewDay_ = prefs.encrypted().getInt(kStoredDayKey, -1) <= today - kDayInterval;
    // Both handlers read isNewDay_, so it has to be set before they are called. A list that is
    // still loading reaches its handler through parseComplete.
    if (instance<TodaysWord_Deserialize>().Is_Parse()) GetTodaysDictionaryWord();
    if (instance<Puzzle_Deserialize>().IsParse()) GetPuzzleWord();
    if (!isNewDay_) return;

    prefs.isDailyRewardTimerStart.set(false);
    prefs.encrypted().setInt(kStoredDayKey, today);
    prefs.markedForCloud(kStoredDayKey, today);
    prefs.LastdayNumber.set(-1);
    prefs.totalLoginMissionDay.add(1);
    prefs.OfferCounter.set(0);
}

void DayAction::ReloadDayData() {
    isInit_ = false;
    CheckForDay();
}

void DayAction::CheckBonusTimer() {
    // Measured from the local time that forgetYesterdaysPuzzle stored. When no span comes back,
    // the current day stands.
    const std::optional<Ticks> elapsed = CUtils::GetTimeSpan(ctx, prefs.DailyBonusTimerStartDateTime(), false);
    if (!elapsed) return;
    log.debug("Daily Bonus :{} Const.DailyPuzzle_Time :{}", std::chrono::duration<double>{*elapsed}.count(),
              consts.DailyPuzzle_Time);
    if (*elapsed < std::chrono::seconds{consts.DailyPuzzle_Time}) return;

    // The countdowns are forgotten instead of ended, because the end action of PuzzleTimer raises
    // onPuzzleClockComplete, which calls this method again.
    Countdown::forget(prefs, DailyRewardTimer::kName, prefs.isDailyRewardTimerStart);
    Countdown::forget(prefs, PuzzleTimer::kName, prefs.isPuzzleTimerStart);
    ReloadDayData();
    // One that the player cannot dismiss holds a reward or a race, and must run to its end.
    if (const Dialog* open = dialogs(ctx).getCurrentDialog(); open && open->isClosable()) {
        dialogs(ctx).CloseCurrentDialog();
    }
    // Also behind a dialog: yesterday's board must not go on writing into the record of today's puzzle.
    if (isCurrentScene(ctx, CommonConst::GAMEPLAY_SCENE_NO) && consts.IS_Daily_PuzzlePress) {
        // Set before the load, because reopenDailyPuzzle reads it when the stage reports the
        // loading scene.
        reopensDailyPuzzle_ = true;
        CUtils::LoadScene(ctx, CommonConst::GAMEPLAY_SCENE_NO, true);
    }
}

// Leaving the old board clears the daily flag, and the new scene builds whatever the flag says.
void DayAction::reopenDailyPuzzle(const Scene& scene) {
    // The exchange clears the request at the first scene that loads, whichever it is, so it cannot
    // turn a later ordinary game into the daily puzzle.
    if (std::exchange(reopensDailyPuzzle_, false) && scene.buildIndex == CommonConst::GAMEPLAY_SCENE_NO) {
        consts.IS_Daily_PuzzlePress = true;
    }
}

void DayAction::onFocus(bool focused) {
    if (!focused) return;
    log.debug("Pause TTTTTTIMER");
    CheckBonusTimer();
    CUtils::CheckInClock(ctx);
}

void DayAction::GetTodaysDictionaryWord() {
    // The list can also finish parsing on a day that was already taken up. Moving on then would
    // give that day a second word.
    if (!isNewDay_) return;
    isTodayWordAvailable() ? words_.takeNext() : words_.drawAny(ctx.random);
    refreshStickers();
}

void DayAction::GetPuzzleWord() {
    if (isNewDay_) {
        // The old record goes before the refresh below, so that the calendar reads the progress of
        // the new puzzle.
        forgetYesterdaysPuzzle();
        isPuzzleAvailale() ? puzzles_.takeNext() : puzzles_.drawAny(ctx.random);
    }
    refreshStickers();
}

bool DayAction::isTodayWordAvailable() const {
    log.debug("isDictionayWordAvailale :{} {}", words_.counter(), words_.total());
    return words_.hasNext();
}

bool DayAction::isPuzzleAvailale() const {
    log.debug("isPuzzleAvailale :{} {}", puzzles_.counter(), puzzles_.total());
    return puzzles_.hasNext();
}

void DayAction::forgetYesterdaysPuzzle() {
    // CheckBonusTimer counts its whole day from this moment, not from midnight.
    prefs.DailyBonusTimerStartDateTime.set(dateTimeText(ctx.clock.local()));
    consts.IS_Daily_Puzzle_Finished = false;
    prefs.IsDailyPuzzleWordSolved.set(false);
    if (prefs.enable_SpecialHint()) {
        consts.CollectiveLine = {};
        prefs.collectiveObject.set("");
        prefs.Coll_Obj_Count.set(0);
    }
    prefs.PuzzleTime.set(0);
    prefs.isPuzzleTimerStart.set(false);
    CUtils::ClearPuzzleRecord(ctx);
}

void DayAction::refreshStickers() {
    if (auto* stickers = find<Stickers>()) stickers->ShowStickerButtons();
}

}  // namespace quorbly
