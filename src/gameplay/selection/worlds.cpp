/*
 * Dresses a category row by its standing and folds its list of levels open and shut.
 * LevelContainer settles the standing first, since the display, the gift and the toggle handler go
 * by it, and a locked row gets no levels. A change of the toggle leads to ShowLevels or
 * HideLevels, and both drive one tween through unfold. The opened event tells the world list to
 * scroll here.
 */
#include "gameplay/selection/worlds.h"

#include "framework/feedback/sound.h"
#include "framework/feedback/toast.h"
#include "gameplay/selection/world_item.h"
#include "platform/engine/flow/tweens.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {

using enum Standing;

constexpr float kFoldSeconds = 0.2F;
constexpr float kWorldsLockedToastSeconds = 2;
constexpr float kDoneMarkScale = 1.5F;
constexpr float kDoneMarkSeconds = 2;
constexpr float kBadgeShakeStrength = 5;

void Worlds::LevelContainer(int index, ToggleGroup& group) {
    const Game_Category& category = instance<GameSkeleton_Deserialize>().Get_Categories_Data(index);
    // Computed once per row; the helpers below read the stored result.
    standing_ = categoryStanding(index, prefs.unlocked());
    bind<Text>("WorldName").setText(category.name);
    Badge.setSprite(engine().resources().sprite("Medals/" + category.name));
    showStanding(category.tl);
    showThemeGift(index);
    // A locked row stays out of the group, so it takes no part in the rule of one open row.
    if (standing_ == Locked) return;
    WorldToggle.join(group);
    CreateLevel(index, category.tl);
}

void Worlds::showStanding(int totalLevel) {
    bind("unlockedBG").setActive(standing_ != Locked);
    bind("lockedBG").setActive(standing_ == Locked);
    bind("cDisableColor").setActive(standing_ == Locked);
    bind("cActiveColor").setActive(standing_ == Current);
    bind("isDone").setActive(standing_ == Completed);

    auto& levelName = bind<Text>("LevelName");
    if (standing_ == Locked) {
        levelName.setText(fmt::format("Level - 0 / {}", totalLevel));
        levelName.setColor(tcLevelName_);
        bind<Text>("WorldName").setColor(tcCatName_);
        Badge.setColor(lockedBadgeColor_);
    } else {
        // The index of the frontier level is also the number of levels completed: index 2 of 5
        // shows "Level - 2/5".
        const int completed = standing_ == Completed ? totalLevel : prefs.Unlocked_Level();
        levelName.setText(fmt::format("Level - {}/{}", completed, totalLevel));
    }
}

void Worlds::showThemeGift(int index) {
    // Owning all themes opens the gift even on a row that is still locked.
    const bool isOpen = standing_ != Locked || prefs.isAllThemePurchased();
    ThemeImage.setActive(std::ranges::count(consts.Themes, index, &ThemeUnlock::category) > 0);
    ThemeImage.setInteractive(isOpen);
    bind("unlockedGift").setActive(isOpen);
    bind("lockedGift").setActive(!isOpen);
}

void Worlds::CreateLevel(int index, int totalLevel) {
    for (int level = 0; level < totalLevel; ++level) {
        // The last level is flagged by its index: of 3 levels, that is index 2.
        levels_.instantiate("Selection/LevelRow").as<WorldItem>().setUp(index, level, level == totalLevel - 1);
    }
}

void Worlds::OnValueChangeToggle(bool on) {
    instance<Sound>().PlayButton();
    if (standing_ == Locked) {
        showToast(ctx, "Clear Above Category", kWorldsLockedToastSeconds);
    } else if (on) {
        ShowLevels();
    } else {
        HideLevels();
    }
}

void Worlds::ShowLevels() {
    // Activated before the tween, so isOpen answers true from the first moment of opening.
    fold_.setActive(true);
    unfold(1);
    opened();
}

void Worlds::HideLevels() {
    // The node stays active until the list is fully shut, so isOpen still answers true while it
    // closes.
    unfold(0).onComplete([this] { fold_.setActive(false); });
}

Tween& Worlds::unfold(float to) {
    // Opening and closing write the same scale and height, so just one of them may run.
    tween::kill(fold_);
    // Starts from the part reached so far: a list shut again at 0.4 closes from 0.4 without a
    // jump, though still over the full time.
    return tween::value(fold_, unfolded_, to, kFoldSeconds, [this](float part) {
        unfolded_ = part;
        fold_.setScale({part, 1});
        // The list's size is read at each step, so the height follows a layout that changes
        // meanwhile.
        fold_.setHeight(part * (levels_.size().y + levels_.box().offset.y));
    });
}

void Worlds::celebrate() {
    bind<Particles>("sparkles").play();
    Node& done = bind("isDone");
    tween::scale(done, kDoneMarkScale, kDoneMarkSeconds).from();
    tween::shakePosition(BadgeBG, 1, kBadgeShakeStrength).loops(2, Loop::Yoyo);
}

}  // namespace quorbly
