/*
 * Builds the category rows one after another in a coroutine, then either celebrates a category
 * that was just completed or opens the active one. The celebration flies a copy of the medal to
 * its row, and the landing opens the next category. A row that opens raises an event, which
 * scrolls the list to it. The row count is read first, because scroll positions and row lookups
 * depend on it.
 */
#include "gameplay/selection/world_controller.h"

#include "framework/animation/tween_manager.h"
#include "framework/dialogs/dialog_controller.h"
#include "framework/scenes/screen_fader.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {

constexpr float kRowInterval = 0.1F;
constexpr float kRowGrowSeconds = 0.7F;
constexpr float kWorldScrollDelay = 0.2F;
constexpr float kWorldScrollSeconds = 1;
constexpr float kArrivalScrollSeconds = 0.5F;
constexpr float kBadgeFlightSeconds = 1;
constexpr float kBadgeStartScale = 5;

void WorldController::NavigateBack() {
    CUtils::LoadScene(ctx, CommonConst::HOME_SCENE_NO, true);
}

Routine WorldController::CreateWorld() {
    totalWorld_ = instance<GameSkeleton_Deserialize>().Total_Categories();
    for (int index = 0; index < totalWorld_; ++index) {
        Node& row = categoryContainer_.instantiate("Selection/Category");
        // The row stays invisible until its turn comes after the interval below, which makes the
        // rows appear one by one.
        row.setScale(0);
        Worlds& world = *WorldList_.emplace_back(&row.as<Worlds>());
        world.LevelContainer(index, toggleGroup_);
        listen(world.opened, [this, index] { scrollTo(scrollPositionOf(index), kWorldScrollSeconds); });
        co_await seconds(kRowInterval);
        TweenManager::DOScaleTransform(row, kRowGrowSeconds);
    }
    // With no rows, nearestRow would clamp to an upper bound of -1 and index an empty vector.
    if (WorldList_.empty()) co_return;

    const int unlocked = prefs.Unlocked_Category();
    const bool hasCategoriesLeft = unlocked < totalWorld_;
    if (prefs.HaveYouCompleteCategory() && (hasCategoriesLeft || prefs.AreYouZovediriz())) {
        // Cleared before the flight starts, so that the same completion is not celebrated again on
        // the next visit.
        prefs.HaveYouCompleteCategory.set(false);
        // The frontier already stands in the next category, so the completed one is one before it:
        // with 3 unlocked, row 2 is celebrated.
        scrollTo(hasCategoriesLeft ? scrollPositionOf(unlocked - 1) : 0, kWorldScrollSeconds);
        co_await DisplayCurrentWord(unlocked - 1);
    } else {
        openActiveCategory();
    }
}

void WorldController::openActiveCategory() {
    // A quick player has already opened one while the rows were still arriving.
    if (std::ranges::any_of(WorldList_, &Worlds::isOpen)) return;
    // Goes no further than the unlocked category, since a locked row answers its toggle with a
    // toast instead of opening.
    nearestRow(std::min(prefs.Active_Category(), prefs.Unlocked_Category())).WorldToggle.setOn(true);
    // Follows the toggle, because opening a row asks for a scroll of its own and scrollTo lets the
    // latest request win.
    scrollTo(scrollPositionOf(prefs.Active_Category()), kArrivalScrollSeconds);
}

Routine WorldController::DisplayCurrentWord(int index) {
    co_await nextFrame();
    Worlds& row = nearestRow(index);
    BadgeCopy_.setSprite(row.Badge.sprite());
    BadgeCopy_.setActive(true);
    tween::scale(BadgeCopy_, kBadgeStartScale, kBadgeFlightSeconds).from();

    // The list scrolls meanwhile, so the medal aims at wherever its frame is now.
    const auto fly = [this, &row, from = BadgeCopy_.worldPosition()](float part) {
        BadgeCopy_.setWorldPosition(glm::mix(from, row.BadgeBG.worldPosition(), part));
    };
    tween::value(BadgeCopy_, 0, 1, kBadgeFlightSeconds, fly).ease(Ease::InOutCubic).onComplete([this, index] {
        onBadgeLanded(index);
    });
}

void WorldController::onBadgeLanded(int index) {
    BadgeCopy_.setActive(false);
    instance<Sound>().Play(Sound::Others::Badge, Sound::BUTTON_VOL);
    particleGroup_.play();
    nearestRow(index).celebrate();
    // Without this test the clamp in nearestRow would hand back the completed row itself after the
    // last category.
    if (index + 1 < totalWorld_) nearestRow(index + 1).WorldToggle.setOn(true);

    const bool unlocksTheme = nearestRow(prefs.Active_Category()).ThemeImage.activeSelf();
    if (unlocksTheme && !prefs.isAllThemePurchased() && !prefs.AreYouZovediriz()) {
        showDialog(ctx, DialogType::InfoThemesAvailable);
    }
}

void WorldController::scrollTo(float position, float duration) {
    // A running scroll would otherwise pull the list towards its old target at the same time.
    tween::kill(scrollRect_);
    tween::scroll(scrollRect_, position, duration).delay(kWorldScrollDelay);
}

float WorldController::scrollPositionOf(int index) const {
    // Row 0 maps to 1 and later rows to less: of 10 rows, index 3 gives 0.7 and index 9 gives 0.1.
    return 1 - static_cast<float>(index) / static_cast<float>(totalWorld_);
}

Worlds& WorldController::nearestRow(int index) const {
    // Clamps by the expected number of rows, not by the list's size, so it may be called only once
    // CreateWorld has added them all. With 10 rows, index 12 gives row 9.
    return *WorldList_[std::clamp(index, 0, totalWorld_ - 1)];
}

}  // namespace quorbly
