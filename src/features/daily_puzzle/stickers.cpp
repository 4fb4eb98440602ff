/*
 * Fills the home screen's shortcut buttons from stored state. Enabling hides the puzzle and season
 * buttons; ShowStickerButtons then refreshes the puzzle calendar first and the seasonal challenge
 * after it. Once the puzzle is solved, the calendar also shows the time that PuzzleTimer reports
 * through its ticked event.
 */
#include "features/daily_puzzle/stickers.h"

#include "features/challenge/season_rules.h"
#include "features/daily_puzzle/today.h"
#include "features/day/midnight_timers.h"
#include "framework/animation/tween_manager.h"
#include "framework/dialogs/dialog_controller.h"
#include "framework/scenes/base_controller.h"
#include "framework/widgets/text_setters.h"
#include "state/device/links.h"

namespace quorbly {

void Stickers::onCreate() {
    onClick("btnPromoteApp", [this] {
        log.debug("Promot app CLick");
        CUtils::OpenStore(ctx, consts.Tessaly_Bundle_ID);
    });
}

void Stickers::onEnable() {
    btnDailyPuzzle_.setActive(false);
    btnSeasonMission_.setActive(false);
}

void Stickers::ShowStickerButtons() {
    OnPuzzleComplete();
    SeasonalMission();
}

void Stickers::HideStickersButtons() {
    for (Node* button : {&btnDailyPuzzle_, &btnPromoteApp_, &btnSeasonMission_}) button->setActive(false);
}

void Stickers::OnPuzzleComplete() {
    const DateTexts date = dateTexts(ctx.clock.today());
    txtDay_.setText(date.day);
    txtMonth_.setText(date.month);
    const float progress = announcePuzzleProgress(ctx);
    imgCalDone_.parent()->setActive(progress > 0);
    // A fill left over from an earlier refresh would go on writing the amount, so it is stopped
    // before the bar restarts from zero.
    tween::kill(imgCalDone_);
    imgCalDone_.setFillAmount(0);
    TweenManager::FillProgressBar(imgCalDone_, progress);
    btnDailyPuzzle_.setActive(isCurrentScene(ctx, CommonConst::HOME_SCENE_NO));
    showCountdown(progress >= 1);
}

void Stickers::showCountdown(bool solved) {
    txtTimer_.setActive(solved);
    if (!solved) return;
    auto& timer = instance<PuzzleTimer>();
    // Each refresh of a solved puzzle passes here again. The old connection goes first, so that
    // one tick does not call UpdateText several times.
    timer.ticked.disconnect(*this);
    listen(timer.ticked, &Stickers::UpdateText);
    // The next tick may be a second away, so the text is set at once.
    if (timer.isTicking()) txtTimer_.setText(timer.timeLeft());
}

void Stickers::SeasonalMission() {
    CUtils::GetSeasonalChallenge(ctx);
    btnSeasonMission_.setActive(consts.SeasonMissionIndex != 0);
    if (consts.SeasonMissionIndex == 0 || !consts.Season_Mission_Data) return;
    const bool isRewardDue =
        !prefs.isSeasonMissionAchive() && prefs.seasonMissionCounter() >= consts.Season_Mission_Data->target;
    if (isRewardDue && !dialogs(ctx).IsDialogShowing(DialogType::Seasonal)) {
        showDialog(ctx, DialogType::Seasonal, DialogShow::REPLACE_CURRENT);
    }
}

void Stickers::UpdateText(const std::string& text) {
    CExtension::SetText(ctx, txtTimer_, text);
}

}  // namespace quorbly
