// What winning a puzzle means, and where the player stands afterwards.
#pragma once

#include "state/position.h"

namespace quorbly {

struct Win {
    Position won;
    int puzzlesInLevel = 0;
    int levelsInCategory = 0;
    /// The puzzle was the frontier, not a replay.
    bool isLastLevel = false;

    [[nodiscard]] constexpr bool isLevelUp() const { return won.puzzle + 1 >= puzzlesInLevel; }
    /// It completes its category.
    [[nodiscard]] constexpr bool isWorldUp() const { return isLevelUp() && won.level + 1 >= levelsInCategory; }

    /// A player who has completed every category starts a replayed category over rather than moving on. The frontier
    /// always moves on, as it must when new content has extended a completed game.
    [[nodiscard]] constexpr Position next(bool completedEverything) const {
        if (!isLevelUp()) return {won.category, won.level, won.puzzle + 1};
        if (!isWorldUp()) return {won.category, won.level + 1, 0};
        return {completedEverything && !isLastLevel ? won.category : won.category + 1, 0, 0};
    }

    [[nodiscard]] constexpr const char* heading() const {
        if (!isLevelUp()) return "Word Up !";
        return isWorldUp() ? "World Up !" : "Level Up !";
    }

    /// The part of the level that is solved with this win.
    [[nodiscard]] constexpr float levelProgress() const {
        return isLevelUp() ? 1 : static_cast<float>(won.puzzle + 1) / static_cast<float>(puzzlesInLevel);
    }
};

}  // namespace quorbly
