/*
 * Keeps the names of missions that have reached their target in one stored string, and works out
 * from the missions what the UI shows. onMissionReached() adds a name with a toast,
 * CheckFirstMission() adds without one whatever the counters already bear out, and dismiss() takes
 * a name off. After a change they call CheckMissionAction(), which refreshes the shared count and
 * coin total before it tells the listeners.
 */
#include "features/missions/mission_actions.h"

#include <algorithm>

#include "features/missions/mission_rules.h"
#include "framework/dialogs/dialog_controller.h"
#include "framework/feedback/toast.h"
#include "state/readers/feature_readers.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

constexpr const char* kListKey = "MissionNotification";
// It closes each name, the last one too, so the missions A and B are stored as "A|B|".
constexpr char kTerminator = '|';
constexpr float kToastSeconds = 1.5F;

std::vector<std::string> listedMissions(const Context& ctx) {
    return CUtils::BuildListFromString(CUtils::GetMissionNotification(ctx), kTerminator);
}

bool isListed(const Context& ctx, std::string_view mission) {
    // Whole names are compared, so "Win" is not taken for listed because of "WinTen|".
    return std::ranges::count(listedMissions(ctx), mission) > 0;
}

}  // namespace

std::string CUtils::GetMissionNotification(const Context& ctx) {
    return ctx.prefs.encrypted().getString(kListKey, "");
}

// With isReplaced the note is the entire new list, terminators included; without it, the note is
// one bare name to add.
void CUtils::SetMissionNotification(Context& ctx, std::string_view note, bool isReplaced) {
    if (isReplaced) {
        ctx.prefs.encrypted().setString(kListKey, note);
        return;
    }
    ctx.log.debug("[Mission] {}", note);
    // CheckFirstMission() offers the same names again at every reload, and this keeps them from
    // piling up.
    if (isListed(ctx, note)) return;
    ctx.prefs.encrypted().setString(kListKey, fmt::format("{}{}{}", GetMissionNotification(ctx), note, kTerminator));
}

void MissionActions::onCreate() {
    listen(prefs.onMissionReached, &MissionActions::onMissionReached);
    listen(events.ReloadGame, &MissionActions::CheckFirstMission);
    CheckFirstMission();
}

void MissionActions::CheckFirstMission() {
    for (const MissionKind& kind : missionKinds()) {
        const int target = (prefs.*kind.target)();
        // A target of 0 must be left out, or a counter still at 0 would count as having reached
        // it.
        if (target > 0 && (prefs.*kind.counter)() >= target) CUtils::SetMissionNotification(ctx, kind.name, false);
    }
    CheckMissionAction();
}

void MissionActions::onMissionReached(const std::string& mission, int value) {
    log.debug("Mission Name:{}", mission);
    if (const MissionKind* kind = findMissionKind(mission)) {
        // Being listed silences the toast: a target of 5 is announced at 5 and not again at 6,
        // unless the name has been dismissed in between. The toast therefore has to be decided on
        // before the name is added.
        if (const int target = (prefs.*kind->target)(); value >= target && !isListed(ctx, mission)) {
            ShowMsg(formatText(kind->toast, target));
            CUtils::SetMissionNotification(ctx, mission, false);
        }
    }
    CheckMissionAction();
}

void MissionActions::ShowMsg(std::string msg) {
    // While the mission dialog is open the message is dropped, not kept for later.
    if (!dialogs(ctx).IsDialogShowing(DialogType::Mission)) showToast(ctx, std::move(msg), kToastSeconds);
}

void MissionActions::dismiss(std::string_view mission) {
    if (!isListed(ctx, mission)) return;
    std::string remaining;
    for (const std::string& name : listedMissions(ctx)) {
        // Each name gets its terminator back, so that later names can be appended: dismissing A
        // from "A|B|" leaves "B|".
        if (name != mission) remaining += name + kTerminator;
    }
    CUtils::SetMissionNotification(ctx, trim(remaining), true);
    CheckMissionAction();
}

void MissionActions::CheckMissionAction() {
    consts.missionActiveCount = static_cast<int>(listedMissions(ctx).size());
    consts.UnClaimedCoin = claimableCoins();
    // This comes last, so that a listener that reads the coin total finds the new one.
    onMissionUpdateUI(consts.missionActiveCount);
}

// Goes by targets and counters and not by the stored list, so a mission that is off the list still
// adds its coins while they can be claimed.
int MissionActions::claimableCoins() const {
    int total = 0;
    for (const Mission& record : instance<Mission_Deserialize>().GetMissionValue()) {
        const MissionKind* kind = findMissionKind(record.Name);
        // A record whose name matches no known kind has no counter to go by and adds nothing.
        if (!kind) continue;
        const MissionClaim claim =
            GetNextTarget((prefs.*kind->target)(), record.incrementalValue, (prefs.*kind->counter)(), record.Coins);
        if (claim.claimable) total += claim.coins;
    }
    return total;
}

}  // namespace quorbly
