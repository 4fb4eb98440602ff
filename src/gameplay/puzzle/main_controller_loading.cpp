// How the gameplay scene builds a puzzle, and what it shows the player before play begins.
#include <ctime>

#include <fmt/chrono.h>

#include "features/bonus/bonus_rules.h"
#include "features/challenge/season_rules.h"
#include "features/lucky_wheel/surprise_reward.h"
#include "framework/dialogs/dialog_controller.h"
#include "framework/dialogs/pop_up_rules.h"
#include "framework/feedback/toast.h"
#include "framework/header/header_manager.h"
#include "gameplay/board/word_region.h"
#include "gameplay/extra_words/extra_word.h"
#include "gameplay/guides/guide_controller.h"
#include "gameplay/input/text_preview.h"
#include "gameplay/puzzle/main_controller.h"
#include "gameplay/wheel/pan.h"
#include "monetization/offers/iap_offer.h"
#include "platform/engine/widgets/button.h"
#include "state/progress/mode_puzzles.h"
#include "state/readers/puzzle_readers.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

// Positions count from zero: first category, first level, second puzzle.
constexpr Position kSecondPuzzle{0, 0, 1};
constexpr float kErrorSeconds = 3;
/// Puzzle numbers are compared with it as texts, so "8" comes after it and "10" does not.
constexpr std::string_view kLastPuzzleBeforeSurvey = "7";
// The puzzle load of a run from which each is needed.
constexpr int kLoadThatNeedsMissions = 2;
constexpr int kLoadThatNeedsStore = 3;
/// Each may open a dialog, which the next one waits for.
constexpr std::array kPopUpRules{CUtils::RateUsCheck, CUtils::ShowDailyReward, CUtils::ShowSurpriseReward,
                                 CUtils::ShowSeasonalDialog};

/// "17 December, 2026".
std::string longDate(LocalTime time) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(time)};
    std::tm month{};
    // Only the month is filled in, since %B reads nothing else. The structure counts months from
    // 0, so December goes in as 12 - 1 = 11.
    month.tm_mon = static_cast<int>(unsigned{date.month()}) - 1;
    return fmt::format("{} {:%B}, {:04}", unsigned{date.day()}, month, int{date.year()});
}

}  // namespace

void MainController::LoadGameScene() {
    // A build that is still waiting must not go on beside the new one, or both would load the
    // wheel and the board.
    stopAllRoutines();
    consts.Is_GameLoaded = false;
    start(LoadGameData());
    BaseController::onStart();
}

// Chooses and loads a puzzle, waits for the board, opens the input, and then goes through the
// guides, dialogs and offers in turn. A match ends once input is open. If there is no puzzle, a
// toast is shown and Is_GameLoaded stays false.
Routine MainController::LoadGameData() {
    co_await endOfFrame();
    isShowBanner = true;
    consts.Is_WinDialogOpen = false;
    consts.Is_GameLoaded = false;
    // Counted before the choice, so a load that finds no puzzle counts as well. DataInit compares
    // this number with its thresholds.
    ++consts.GameSession;
    const Words* puzzle = choosePuzzle();
    if (!puzzle) {
        showToast(ctx, CommonConst::ErrorText, kErrorSeconds);
        co_return;
    }
    gameLevel_ = *puzzle;
    TextPreview& textPreview = *find<TextPreview>();
    textPreview.ClearText();
    // ClearText does not touch the solved-by line, so this call removes the one left from the
    // previous puzzle.
    textPreview.SetActive(false);
    // The prices show from the first frame, while the letters still fly in.
    btnHint.as<Button>().label().setNumber(consts.HINT_COST);
    btnSpecialHint.as<Button>().label().setNumber(consts.SPECIAL_HINT_COST);
    refreshVideoButton();
    find<Pan>()->Load(gameLevel_);
    find<WordRegion>()->Load(gameLevel_);
    // This relies on the flag having been reset before the loads. Left true from the previous
    // puzzle, it would let the routine pass at once.
    co_await waitWhile([this] { return !consts.Is_GameLoaded; });

    events.inputAllowed();
    if (consts.MULTIPLAYER_CLICK) co_return;
    textPreview.ShowWordsHits();
    co_await endOfFrame();
    showStartGuide();
    // The extra word guide gives way to a start guide, so that two do not compete.
    if (!find<GuideController>()->isShowing()) find<ExtraWord>()->showGuideIfDue();
    co_await endOfFrame();
    co_await showStartDialogs();
    DataInit();
    // The check comes after the start dialogs have closed, so that what follows a full board does
    // not meet one of them.
    find<WordRegion>()->CheckGameComplete();
}

// Today's puzzle takes precedence over a match, and a match over the active position. Only the
// last case updates position_ and the stored names; the caller has to handle a null result.
const Words* MainController::choosePuzzle() {
    if (consts.IS_Daily_PuzzlePress) {
        setTitles("Today's Puzzle", longDate(ctx.clock.local()));
        ctx.analytics.SendEvent("activity", "event", "dailypuzzle");
        return CUtils::Get_Puzzle_Word(ctx);
    }
    if (consts.MULTIPLAYER_CLICK) return CUtils::Get_Multiplayer_Puzzle_Word(ctx);

    position_ = prefs.active();
    prefs.currentWorldName.set(instance<GameSkeleton_Deserialize>().Get_Category_Name(position_.category));
    // The long long literal widens the sum, so even the largest int index cannot overflow. Index 4
    // reads "Level 5".
    prefs.currentSubWorldName.set(fmt::format("Level {}", position_.level + 1LL));
    setTitles(prefs.currentWorldName(), prefs.currentSubWorldName());
    return instance<GameData_Deserialize>().Get_Word_Data(position_.category, position_.level, position_.puzzle);
}

void MainController::setTitles(std::string_view title, std::string_view subtitle) {
    auto* header = find<HeaderManager>();
    if (!header) return;
    header->txtTitle.setText(title);
    header->txtSubTitle.setText(subtitle);
}

void MainController::showStartGuide() {
    // The stored flag is set before the guide opens, so this branch is taken once until the
    // preferences are wiped. The second branch relies on position_, which a daily puzzle leaves
    // unchanged.
    if (!prefs.isGameSessionChange() && !Guide::IsDone(ctx, Guide::Type::Hand) && !consts.IS_Daily_PuzzlePress) {
        prefs.isGameSessionChange.set(true);
        prefs.isExsitingUser.set(true);
        remoteVar.want_UpdateDialog_Open = false;
        showGuideOnce(Guide::Type::Hand);
    } else if (position_ == kSecondPuzzle && prefs.IsLastLevel()) {
        showGuideOnce(Guide::Type::Suffle_hint);
    }
}

Routine MainController::showStartDialogs() {
    for (const auto rule : kPopUpRules) {
        rule(ctx);
        co_await dialogsClosed(ctx);
    }
    askEasyOrTough();
    co_await dialogsClosed(ctx);
    ShowInfoDialog();
    co_await dialogsClosed(ctx);
}

void MainController::askEasyOrTough() {
    if (gameLevel_.wn <= kLastPuzzleBeforeSurvey || prefs.isEasyDialogShown()) return;
    // Stored before the dialog opens, so the question is not repeated if the game ends while it
    // shows.
    prefs.isEasyDialogShown.set(true);
    showDialog(ctx, DialogType::EasyTough);
}

void MainController::ShowInfoDialog() {
    // The exchange runs only while the stored flag is unset. That flag is set below whether or not
    // the dialog opened, so just the first pass can show it.
    if (!prefs.showThemeAvailableDialog() && std::exchange(consts.IsThisUpdateVersion, false)) {
        showDialog(ctx, DialogType::InfoThemesAvailable);
    }
    prefs.showThemeAvailableDialog.set(true);
}

void MainController::DataInit() {
    // The first load raises neither event, the second asks for the missions, and the third and
    // later ones ask for both each time.
    if (consts.GameSession >= kLoadThatNeedsStore) events.storeNeeded();
    if (consts.GameSession >= kLoadThatNeedsMissions) events.missionTrackerNeeded();
    if (prefs.isOfferActive()) showOfferButton(ctx, true);
}

}  // namespace quorbly
