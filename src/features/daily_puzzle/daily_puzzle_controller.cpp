/*
 * Shows the word of the day and the daily puzzle's progress, with a countdown once the puzzle is
 * solved. Show fills everything in anew: progress below 1 leads to DisableTimer, anything else to
 * ActiveTimer, and both switch the panels through showSolved. Playing locks the dialog, waits half
 * a second and then enters the puzzle. That lock also tells a later Show that an entry was
 * interrupted and has to be started again.
 */
#include "features/daily_puzzle/daily_puzzle_controller.h"

#include "features/daily_puzzle/today.h"
#include "features/day/midnight_timers.h"
#include "framework/animation/tween_manager.h"
#include "framework/scenes/base_controller.h"
#include "framework/scenes/screen_fader.h"

namespace quorbly {

constexpr float kPlayPulse = 1.2F;
constexpr float kPlayDelay = 0.5F;
constexpr float kPercentPerSecond = 60;
constexpr float kBadgeDelay = 1;
constexpr float kBadgeSeconds = 0.5F;

void DailyPuzzleController::onCreate() {
    onClick("btnPlay", &DailyPuzzleController::PlayDailyPuzzle);
    onClick("btnClose", &DailyPuzzleController::Close);
}

void DailyPuzzleController::Show() {
    consts.MULTIPLAYER_CLICK = false;
    Dialog::Show();
    SetDictionaryWord();
    SetPuzzle();
    // Another dialog has covered it on its way into the puzzle.
    if (!isClosable()) PlayDailyPuzzle();
}

void DailyPuzzleController::SetDictionaryWord() {
    const std::optional<TodaysWord> word = CUtils::Get_Word_Of_The_Day(ctx);
    // The puzzle does not depend on the word, so Show carries on and the word's texts stay as they
    // were.
    if (!word) return log.debug("Dictionary Word Not Set");
    consts.Word_Of_The_Day = word;
    txtWord_.setText(word->name);
    txtTYpe_Pron_.setText(word->type + " | " + word->pron);
    txtMeaning_.setText(word->meaning);
}

void DailyPuzzleController::SetPuzzle() {
    // Bar and number start from zero at each Show, so that both can run up to the current
    // progress.
    ProgressBar_.setFillAmount(0);
    PercentageTxt_.setText("0%");
    setDate();
    const float progress = announcePuzzleProgress(ctx);
    TweenManager::FillProgressBar(ProgressBar_, progress);
    start(CountTo(percentOf(progress)));
    progress < 1 ? DisableTimer() : ActiveTimer();
}

void DailyPuzzleController::setDate() {
    const DateTexts date = dateTexts(ctx.clock.today());
    Datetext_.setText(date.day);
    Month_YearTxt_.setText(date.month);
    txtDate_.setText(date.full);
}

void DailyPuzzleController::DisableTimer() {
    prefs.isPuzzleTimerStart.set(false);
    showSolved(false);
    TweenManager::ButtonActiveEffect(btnPlay_, kPlayPulse);
}

void DailyPuzzleController::ActiveTimer() {
    auto& timer = instance<PuzzleTimer>();
    log.debug("StartPuzzleTimer..");
    showSolved(true);
    ShowClockText();
    // Show can run several times on one dialog; without this, each solved run would add another
    // listener.
    timer.ticked.disconnect(*this);
    listen(timer.ticked, &DailyPuzzleController::UpdateText);
    // Fills in the remaining time at once instead of leaving the text empty or old until the next
    // tick.
    UpdateText(timer.timeLeft());
}

void DailyPuzzleController::showSolved(bool solved) {
    // Only the board marks the puzzle as solved, with its gift. One that was left just before that completes again.
    if (!solved) prefs.IsDailyPuzzleWordSolved.set(false);
    ActivePuzzlePanel_.setActive(!solved);
    AciveTimerPanel_.setActive(solved);
    ProgressBar_.setColor(solved ? completeColor_ : inCompleteColor_);
    PercentageTxt_.setColor(ProgressBar_.color());
    btnPlay_.label().setText(solved ? "Show" : "Play");
}

void DailyPuzzleController::ShowClockText() {
    instance<PuzzleTimer>().startUnlessRunning();
}

void DailyPuzzleController::UpdateText(const std::string& text) {
    timerText_.setText(text);
}

Routine DailyPuzzleController::CountTo(int target) {
    if (target <= 0) co_return;
    // Adds 60 percent per second whatever the frame rate, so 45 is reached in 0.75 seconds. The
    // loop ends without showing the target itself, which is why it is written out afterwards.
    for (float shown = 0; shown < static_cast<float>(target); shown += engine().deltaTime() * kPercentPerSecond) {
        PercentageTxt_.setText(fmt::format("{} %", static_cast<int>(shown)));
        co_await nextFrame();
    }
    PercentageTxt_.setText(fmt::format("{} %", target));
    co_await seconds(kBadgeDelay);
    // Progress short of the full 100 percent ends here, without the badge.
    if (target != percentOf(1)) co_return;

    CompleteImage_.setActive(true);
    // The badge grows from nothing while the number fades over the same half second; the number is
    // hidden once it is fully transparent.
    CompleteImage_.setScale(0);
    tween::scale(CompleteImage_, 1, kBadgeSeconds);
    tween::color(PercentageTxt_, kBlack.withAlpha(0), kBadgeSeconds).onComplete([this] {
        PercentageTxt_.setVisible(false);
    });
}

void DailyPuzzleController::PlayDailyPuzzle() {
    consts.MULTIPLAYER_CLICK = false;
    prefs.IsPuzzleIntroduced.set(true);
    consts.IS_Daily_PuzzlePress = true;
    // From here on the game counts as in the daily puzzle, so there is no turning back, and no second tap.
    setClosable(false);
    anim.setInteractive(false);
    // The wait can be cut off by another dialog, in which case Show calls PlayDailyPuzzle again.
    after(kPlayDelay, [this] { enterPuzzle(); });
}

void DailyPuzzleController::enterPuzzle() {
    Close();
    if (!isCurrentScene(ctx, CommonConst::GAMEPLAY_SCENE_NO)) {
        CUtils::LoadScene(ctx, CommonConst::GAMEPLAY_SCENE_NO, true);
    } else if (auto* controller = find<BaseController>()) {
        // The gameplay scene is already loaded, so its board is rebuilt in place, now with
        // IS_Daily_PuzzlePress set.
        controller->BuildScene();
    }
}

}  // namespace quorbly
