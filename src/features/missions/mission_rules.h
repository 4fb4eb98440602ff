// The nine missions: where each keeps its counter and its target, and what a claim pays.
#pragma once

#include <span>
#include <string_view>

#include "state/prefs/prefs.h"

namespace quorbly {

struct MissionKind {
    std::string_view name;
    Key<int> Prefs::*counter;
    Key<int> Prefs::*target;
    int Const::*firstTarget;  ///< The target until one is stored.
    std::string_view toast;   ///< {0} is the target.
};

std::span<const MissionKind> missionKinds();
/// Null for a name that is not one of the nine.
const MissionKind* findMissionKind(std::string_view name);

struct MissionClaim {
    bool claimable = false;
    int coins = 0;  ///< Of one step while the target is not reached.
    int nextTarget = 0;

    bool operator==(const MissionClaim&) const = default;
};

/// One claim pays for every step that the counter has passed, and moves the target just past the counter.
MissionClaim GetNextTarget(int target, int step, int counter, int coinsPerStep);

}  // namespace quorbly
