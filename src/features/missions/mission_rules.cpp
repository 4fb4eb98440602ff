/*
 * Ties each mission name to its counter, target, first target and toast through pointers to
 * members, so that one routine can serve every mission. Callers find a row by name, read the two
 * keys through it, and hand plain numbers to the claim arithmetic, which touches no stored state.
 */
#include "features/missions/mission_rules.h"

#include <algorithm>
#include <array>
#include <limits>

namespace quorbly {
namespace {

constexpr auto kMissions = std::to_array<MissionKind>({
    {"Login", &Prefs::totalLoginMissionDay, &Prefs::MLogin, &Const::DLogin, "Mission Achieved! Visited {0} Days"},
    {"Levels", &Prefs::TotalUnlockedLevelAdded, &Prefs::MLevels, &Const::DLevels,
     "Mission Achieved! Finished {0} Levels"},
    {"Words", &Prefs::totalWordFindAdded, &Prefs::MWords, &Const::DWords, "Mission Achieved! Found {0} Words"},
    {"Hidden_Words", &Prefs::totalExtraAdded, &Prefs::MHidden_Words, &Const::DHidden_Words,
     "Mission Achieved! Found {0} Hidden Words"},
    {"Hints", &Prefs::totalHintAdded, &Prefs::MHints, &Const::DHints, "Mission Achieved! Used {0} Hints"},
    {"Reward_Video", &Prefs::totalAdWatchAdded, &Prefs::MReward_Video, &Const::DReward_Video,
     "Mission Achieved! Watched {0} Video"},
    {"Purchase_Item", &Prefs::totalPurchaseItemAdded, &Prefs::MPurchase_Item, &Const::DPurchase_Item,
     "Mission Achieved! Purchased {0} Item"},
    {"Daily_Challenge", &Prefs::TotalSolved_Daily_Challenge, &Prefs::MDaily_Challenge, &Const::DDaily_Challenge,
     "Challange Finished! Cleared {0} Challange"},
    {"Spin_Wheel", &Prefs::TotalSpin_Wheel, &Prefs::MSpin_Wheel, &Const::DSpin_Wheel,
     "Spin Wheel Achieved! Spin Lucky Wheel {0} times"},
});

// The sums are made in long long and cut off here, because many steps times the coins can exceed
// an int.
int capped(long long value) {
    return static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max()));
}

}  // namespace

std::span<const MissionKind> missionKinds() {
    return kMissions;
}

// The name must match exactly, with case and underscore. The result points into the constant
// table, so it stays valid for the whole run.
const MissionKind* findMissionKind(std::string_view name) {
    const auto* found = std::ranges::find(kMissions, name, &MissionKind::name);
    return found == kMissions.end() ? nullptr : found;
}

MissionClaim GetNextTarget(int target, int step, int counter, int coinsPerStep) {
    // A target that cannot move would pay again with every tap.
    if (target < 1 || step < 1 || counter < target) return {.coins = coinsPerStep, .nextTarget = target};
    // Reaching the target is itself the first step, hence the 1. Target 10, step 5 and counter 22
    // give 12 / 5 + 1 = 3 steps: three times the coins, and 25 as the next target.
    const long long steps = (counter - target) / step + 1;
    return {.claimable = true, .coins = capped(coinsPerStep * steps), .nextTarget = capped(target + step * steps)};
}

}  // namespace quorbly
