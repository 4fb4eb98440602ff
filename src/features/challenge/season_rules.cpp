/*
 * Derives the running challenge from the local date and counts wins towards it. The running
 * challenge is held in Const, while its acceptance, count and claimed mark are held in the
 * preferences. GetSeasonalChallenge refreshes the Const side, and countSeasonalWin just reads it,
 * so a win counts after such a refresh has found a challenge.
 */
#include "features/challenge/season_rules.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/feedback/toast.h"
#include "state/readers/feature_readers.h"

namespace quorbly {
namespace {

constexpr float kToastSeconds = 1.5F;

/// Null when the configuration has no such challenge.
const Season_Missions* recordOf(const Const& consts, int index) {
    // Indices start at 1 because 0 stands for no challenge: index 2 is element 1.
    return index >= 1 && index <= std::ssize(consts.season_Missions) ? &consts.season_Missions[index - 1] : nullptr;
}

}  // namespace

int challengeAt(LocalTime now, int monthEndDays) {
    namespace chrono = std::chrono;
    const chrono::local_days today = floor<chrono::days>(now);
    const chrono::year_month_day date{today};
    const chrono::local_days lastDay{date.year() / date.month() / chrono::last};
    // The difference leaves today out. With 3 days in a month of 31, the 29th gives 2 and is in,
    // the 28th gives 3 and is not. Zero days match no date.
    if ((lastDay - today).count() < monthEndDays) return kMonthEndChallenge;

    const chrono::weekday day{today};
    // At exactly 18:00 the weekend has not begun; it begins right after.
    const bool fridayEvening = day == chrono::Friday && now - today > kWeekendStart;
    return fridayEvening || day == chrono::Saturday || day == chrono::Sunday ? kWeekendChallenge : kNoChallenge;
}

void countSeasonalWin(Context& ctx) {
    Prefs& prefs = ctx.prefs;
    const std::optional<Season_Missions>& challenge = ctx.consts.Season_Mission_Data;
    if (!prefs.isSeasonableMissionActive() || prefs.isSeasonMissionAchive()) return;
    if (ctx.consts.SeasonMissionIndex == kNoChallenge || !challenge) return;
    // The count stops at the target, so the equality below holds for a single win and the toast
    // appears once.
    if (prefs.seasonMissionCounter() >= challenge->target) return;
    prefs.seasonMissionCounter.add(1);
    if (prefs.seasonMissionCounter() == challenge->target) {
        showToast(ctx, "Seasonal Mission Completed !", kToastSeconds);
    }
}

int CUtils::getSeasonMissionIndex(Context& ctx) {
    const Season_Missions* monthEnd = recordOf(ctx.consts, kMonthEndChallenge);
    // Without a month-end record, zero days rule that challenge out and leave the weekend to be
    // checked.
    const int index = challengeAt(ctx.clock.local(), monthEnd ? monthEnd->day : 0);
    if (ctx.prefs.enableSeasonChallenge() && recordOf(ctx.consts, index)) return index;
    ctx.prefs.isSeasonableMissionActive.set(false);
    return kNoChallenge;
}

void CUtils::GetSeasonalChallenge(Context& ctx) {
    // Until the configuration is there, an accepted challenge must not end merely because its
    // record cannot be found.
    if (!isGameConfigLoaded(ctx)) return;
    Prefs& prefs = ctx.prefs;
    const bool off = prefs.AreYouZovediriz() || !prefs.enableSeasonChallenge();
    ctx.consts.SeasonMissionIndex = off ? kNoChallenge : getSeasonMissionIndex(ctx);
    if (const Season_Missions* record = recordOf(ctx.consts, ctx.consts.SeasonMissionIndex)) {
        ctx.consts.Season_Mission_Data = *record;
    } else {
        // Season_Mission_Data keeps its previous record here, so readers have to check
        // SeasonMissionIndex first.
        prefs.isSeasonableMissionActive.set(false);
        prefs.isSeasonMissionAchive.set(false);
    }
}

void CUtils::ShowSeasonalDialog(Context& ctx) {
    GetSeasonalChallenge(ctx);
    const Const& consts = ctx.consts;
    const bool active = ctx.prefs.isSeasonableMissionActive();
    const int counter = ctx.prefs.seasonMissionCounter();
    ctx.log.debug("{}", formatText("{0} {1} {2} {3}", consts.GameSession, active, consts.SeasonMissionIndex, counter));

    if (ctx.remoteVar.isStartUpDialogShown || consts.GameSession < Const::SeasonalDialog_AppearOn) return;
    // A count above zero or an accepted challenge means that the player has already begun, so
    // there is nothing to offer.
    if (counter != 0 || consts.SeasonMissionIndex == kNoChallenge || active) return;
    showDialog(ctx, DialogType::Seasonal);
    ctx.remoteVar.isStartUpDialogShown = true;
}

}  // namespace quorbly
