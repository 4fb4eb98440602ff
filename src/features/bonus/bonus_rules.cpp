/*
 * Opens the bonus dialog at one set puzzle load, with the check for a new day run one load ahead.
 */
#include "features/bonus/bonus_rules.h"

#include "features/day/day_action.h"
#include "framework/dialogs/dialog_controller.h"

namespace quorbly {

bool CUtils::isDailyBonusAvailable(const Context& ctx) {
    return ctx.prefs.LastdayNumber() < ctx.prefs.GetTotalDaysOfLogin();
}

void CUtils::ShowDailyReward(Context& ctx) {
    const int session = ctx.consts.GameSession;
    auto& day = ctx.engine.instance<DayAction>();
    // Checked a load early, so the day is up to date when the next load decides.
    if (session == Const::DailyReward_AppearOn - 1 && !day.isNewDay()) day.CheckForDay();
    // The session must match exactly; a later one offers nothing here.
    if (session != Const::DailyReward_AppearOn || !isDailyBonusAvailable(ctx)) return;
    try {
        showDialog(ctx, DialogType::DailyBonus);
    } catch (const std::exception& error) {
        ctx.log.error("________ Cutil ShowDailyReward Exception {}", error.what());
    }
}

}  // namespace quorbly
