/*
 * Shows the progress of one level and leads from it to the level's puzzles. The indexes kept by
 * setUp feed both the name and the positions stored on a click, so setUp has to run before either
 * is used.
 */
#include "gameplay/selection/world_item.h"

#include "framework/animation/tween_manager.h"
#include "framework/scenes/screen_fader.h"
#include "gameplay/selection/standing.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/text.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {

constexpr float kWorldItemPulseScale = 1.2F;

void WorldItem::setUp(int world, int subWorld, bool isLast) {
    using enum Standing;
    world_ = world;
    subWorld_ = subWorld;
    const Standing standing = levelStanding(world, subWorld, prefs.unlocked());
    const int puzzles = instance<GameSkeleton_Deserialize>().Total_Words(world, subWorld);
    int solved = standing == Completed ? puzzles : 0;
    // The index of the frontier puzzle equals the number of puzzles before it: index 7 of 20 shows
    // "7/20". A locked level stays at 0.
    if (standing == Current) solved = prefs.Unlocked_Word();

    bind<Text>("itemName").setText(name());
    bind<Text>("processText").setText(fmt::format("{}/{}", solved, puzzles));
    // Keeps a locked level from becoming the active one through a click.
    bind<Button>("button").setInteractable(standing != Locked);
    bind("playLock").setActive(standing == Locked);
    bind("playUnlock").setActive(standing == Current);
    bind("playComplete").setActive(standing == Completed);
    bind("hLine").setActive(standing == Current);
    bind("line").setActive(!isLast);
    bind("unlockLine").setActive(standing == Completed);
    if (standing == Current) TweenManager::ButtonActiveEffect(bind("play"), kWorldItemPulseScale);
}

void WorldItem::OnButtonClick() {
    // These values are stored before the scene changes, because the level selection reads them
    // while it builds.
    prefs.Active_Category.set(world_);
    prefs.Active_Level.set(subWorld_);
    prefs.currentSubWorldName.set(name());
    CUtils::LoadScene(ctx, CommonConst::LEVEL_SCENE_NO, true);
}

std::string WorldItem::name() const {
    return fmt::format("Level {}", subWorld_ + 1);
}

}  // namespace quorbly
