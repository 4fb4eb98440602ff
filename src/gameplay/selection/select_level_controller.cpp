/*
 * Builds the buttons of the active level and sends the player on to a puzzle. LoadLevelScene walks
 * the puzzle indexes, lets each button dress itself by its standing against the frontier, and
 * counts the completed ones for the summary. A click on an open button stores its position as the
 * active one before the gameplay scene loads; a click on a locked one just names the puzzle to
 * clear first.
 */
#include "gameplay/selection/select_level_controller.h"

#include "framework/animation/tween_manager.h"
#include "framework/feedback/toast.h"
#include "framework/header/header_manager.h"
#include "framework/scenes/screen_fader.h"
#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/scroll_view.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {

using enum Standing;

constexpr float kPulseScale = 1.1F;
constexpr float kLockedToastSeconds = 2;
constexpr int kLastPuzzleInView = 20;
constexpr float kScrollDelay = 0.2F;
constexpr float kScrollSeconds = 1;

void LevelButton::setUp(Position puzzle) {
    puzzle_ = puzzle;
    const Standing standing = puzzleStanding(puzzle, prefs.unlocked());
    bind("lCompleted").setActive(standing == Completed);
    bind("lUnlocked").setActive(standing == Current);
    bind("lLocked").setActive(standing == Locked);

    auto& levelText = bind<Text>("levelText");
    // Indexes start at 0 and labels at 1, so index 4 shows as 5.
    levelText.setNumber(puzzle.puzzle + 1);
    if (standing == Current) {
        TweenManager::ButtonActiveEffect(node(), kPulseScale);
    } else {
        levelText.setColor(standing == Locked ? lockedTextColor_ : completedTextColor_);
    }
    // A locked button stays clickable so that it can explain itself with a toast.
    onClick("OnButtonClick", standing == Locked ? &LevelButton::ToastMSG : &LevelButton::OnButtonClick);
}

void LevelButton::OnButtonClick() {
    prefs.setActive(puzzle_);
    CUtils::LoadScene(ctx, CommonConst::GAMEPLAY_SCENE_NO, true);
}

void LevelButton::ToastMSG() {
    // The frontier's index plus one is the number on its own button: index 4 gives "Clear Word -
    // 5".
    showToast(ctx, fmt::format("Clear Word - {}", prefs.Unlocked_Word() + 1), kLockedToastSeconds);
}

void SelectLevelController::LoadLevelScene() {
    const auto& content = instance<GameSkeleton_Deserialize>();
    const Position active = prefs.active();
    // Must come before showSummary, which builds the medal's sprite path from this name.
    prefs.currentWorldName.set(content.Get_Category_Name(active.category));
    if (auto* header = find<HeaderManager>()) header->txtTitle.setText(prefs.currentWorldName());

    Node& grid = bind("scrollContent");
    const int puzzles = content.Total_Words(active.category, active.level);
    int solved = 0;
    for (Position at{active.category, active.level, 0}; at.puzzle < puzzles; ++at.puzzle) {
        grid.instantiate("Selection/PuzzleButton").as<LevelButton>().setUp(at);
        if (puzzleStanding(at, prefs.unlocked()) == Completed) ++solved;
    }
    showSummary(solved, puzzles);

    // The two ends of the list are the only targets: index 20 still scrolls to 1, index 21 to 0.
    const float end = active.puzzle <= kLastPuzzleInView ? 1 : 0;
    tween::scroll(bind<ScrollView>("scrollRect"), end, kScrollSeconds).delay(kScrollDelay);
}

void SelectLevelController::showSummary(int solved, int puzzles) {
    bind<Text>("txtLevelName").setText(prefs.currentSubWorldName());
    bind<Image>("medal").setSprite(engine().resources().sprite("Medals/" + prefs.currentWorldName()));
    bind<Text>("solvedText").setText(fmt::format("{}/{}", solved, puzzles));
    // The floor of 1 keeps an empty level from dividing by zero; its bar gets 0. With 7 of 20
    // solved the part is 0.35.
    const float part = static_cast<float>(solved) / static_cast<float>(std::max(1, puzzles));
    TweenManager::FillProgressBar(bind<Image>("solvedBar"), part);
}

void SelectLevelController::NavigateBack() {
    CUtils::LoadScene(ctx, CommonConst::WORLD_SCENE_NO, true);
}

}  // namespace quorbly
