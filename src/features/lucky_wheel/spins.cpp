/*
 * Leads a player who wants a spin to the right dialog, and tops up the stored stock.
 */
#include "features/lucky_wheel/spins.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/header/header_manager.h"

namespace quorbly {

void CUtils::btnFreeSpin(Context& ctx) {
    ctx.consts.IS_REWARD_AD_SHOW = false;
    showDialog(ctx, ctx.consts.IS_REWARD_AD_SHOW_FromSpin ? DialogType::RewardedVideo : DialogType::WheelOfFortune,
               DialogShow::REPLACE_CURRENT);
}

void CUtils::AddMoreSpin(Context& ctx, int value) {
    Key<int>& stock = ctx.prefs.TotalSpinFreeTurn;
    // A negative stock counts as none, so adding 3 to -1 leaves 3 and not 2.
    if (stock() < 0) stock.set(0);
    stock.add(value);
    if (auto* header = ctx.engine.find<HeaderManager>()) header->AddSpin();
}

}  // namespace quorbly
