/*
 * Handles the scene's start, its end and what follows a finished puzzle. OnComplete uses
 * Is_WinDialogOpen as a latch, then after a delay either stores the daily puzzle and offers its
 * gift, or loads the win panel. While the latch is set, pausing or quitting does not save the
 * board. Saves go through boardSaveRequested, which the word region answers.
 */
#include "gameplay/puzzle/main_controller.h"

#include "features/day/midnight_timers.h"
#include "framework/dialogs/dialog_controller.h"
#include "framework/scenes/screen_fader.h"
#include "gameplay/board/word_region.h"
#include "gameplay/input/line_drawer.h"
#include "gameplay/win/win_dialog.h"
#include "monetization/offers/gift_dialog.h"
#include "monetization/offers/iap_offer.h"
#include "monetization/offers/offer_rules.h"
#include "state/collections/chance.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

constexpr float kCompletionDelay = 1.3F;
constexpr int kSolvedPercent = 100;

int leaderboardPoints(MainController::TypeofPoint type) {
    switch (type) {
        case MainController::TypeofPoint::word:
        case MainController::TypeofPoint::seasonal: return 5;
        case MainController::TypeofPoint::mission: return 1;
        case MainController::TypeofPoint::daily: return 2;
    }
    // Reached only by a value outside the enumeration, which earns nothing.
    return 0;
}

}  // namespace

void MainController::onCreate() {
    // The scene before this one has left it set, but there is no board yet.
    consts.Is_GameLoaded = false;
    connectButtons();
    listen(winAction, [this] { find<WordRegion>()->clearBoard(); });
    listen(events.boardSaveRequested, [this] { find<WordRegion>()->SetSolvedWords(); });
    listen(events.nextPuzzleRequested, [this] {
        winAction();
        LoadGameScene();
    });
}

void MainController::onStart() {
    BaseController::onStart();
    // The listener hears of later updates only, so the present count is drawn here.
    OnMissionUpdateUI(consts.missionActiveCount);
    if (consts.MULTIPLAYER_CLICK) events.matchStarted();
}

void MainController::onDisable() {
    // The daily flag says which record the cells belong to, so they are saved before it is cleared.
    events.boardSaveRequested();
    consts.Is_GameLoaded = false;
    consts.Is_WinDialogOpen = false;
    consts.IS_Daily_PuzzlePress = false;
    consts.IsAlphabetsFlying = false;
    events.bannerWanted(false);
}

void MainController::saveUnlessWon() {
    if (!consts.Is_WinDialogOpen) events.boardSaveRequested();
}

void MainController::NavigateBack() {
    // A match is not left from here: the request is raised, and no save or scene load follows.
    if (consts.MULTIPLAYER_CLICK) return events.matchQuitRequested();
    if (prefs.isOfferActive()) showOfferButton(ctx, true);
    events.boardSaveRequested();
    CUtils::LoadScene(ctx, consts.IS_Daily_PuzzlePress ? CommonConst::HOME_SCENE_NO : CommonConst::LEVEL_SCENE_NO,
                      true);
}

void MainController::OnComplete() {
    // A daily puzzle that is opened again after its gift is only there to be looked at.
    if (consts.IS_Daily_PuzzlePress && prefs.IsDailyPuzzleWordSolved()) return;
    // The exchange tests and sets the latch in one step. A second call during the delay returns
    // here, so the points and the panel come once.
    if (std::exchange(consts.Is_WinDialogOpen, true)) return;
    find<LineDrawer>()->ReloadLineIndex();
    if (consts.IS_Daily_PuzzlePress) {
        after(kCompletionDelay, [this] { finishDailyPuzzle(); });
        return;
    }
    if (prefs.IsLastLevel()) {
        // If the number cannot be parsed, WordNumber keeps its value, but the points are still
        // added.
        if (const std::optional<int> number = parseInt(gameLevel_.wn)) prefs.WordNumber.set(*number);
        AddScoreforLB(TypeofPoint::word);
    }
    after(kCompletionDelay, [this] { find<WinDialog>()->LoadWinDialog(); });
}

void MainController::finishDailyPuzzle() {
    events.OnPuzzlePerChange(kSolvedPercent);
    // Saved explicitly, because the latch is still set and saveUnlessWon would skip it.
    events.boardSaveRequested();
    consts.IS_Daily_Puzzle_Finished = true;
    prefs.IsDailyPuzzleWordSolved.set(true);
    prefs.TotalSolved_Daily_Challenge.add(1);
    if (!prefs.isPuzzleTimerStart()) instance<PuzzleTimer>().OnBtnPress();
    offerDailyGift();
    // The latch can be released now: IsDailyPuzzleWordSolved is set, so a further OnComplete stops
    // at its first check.
    consts.Is_WinDialogOpen = false;
}

void MainController::offerDailyGift() {
    const std::optional<GiftText> gift = parseGiftText(CUtils::GetRandom(ctx.random, consts.Daily_Puzzle_Gifts));
    // A gift text without an amount offers nothing, and the puzzle stays solved all the same.
    if (!gift || !gift->amount) return;
    if (auto* dialog = showDialog<GiftDialog>(ctx, DialogType::Gift, DialogShow::REPLACE_CURRENT)) {
        dialog->LoadOffer(gift->second, *gift->amount, RemoteVar::PuzzleGiftTitle, RemoteVar::PuzzleGiftMsg,
                          GiftDialog::GiftType::CommonGift);
        // The puzzle is stored as solved in this frame, so its gift is won with it.
        dialog->promiseGift();
    }
}

void MainController::AddScoreforLB(TypeofPoint type) {
    if (prefs.serverLBSynced()) prefs.WeeklyLBPoints.add(leaderboardPoints(type));
    // This grows even when the leaderboard is not synced and the points are not added.
    ++consts.puzzle_sprinter;
}

std::string MainController::BuildLevelName() const {
    return fmt::format("{}-{}-{}", position_.category, position_.level, position_.puzzle);
}

}  // namespace quorbly
