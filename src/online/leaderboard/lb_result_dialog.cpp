/*
 * Shows the reward found in the waiting JSON, or closes at once when there is none, and pays it
 * out when the button is pressed.
 */
#include "online/leaderboard/lb_result_dialog.h"

#include "framework/header/header_manager.h"
#include "online/leaderboard/leaderboard_controller.h"

namespace quorbly {

void LBResultDialog::onStart() {
    const std::optional<LBRewardInfo> reward = parseRewardList(instance<LeaderboardController>().LBRewardJson).lbResult;
    if (!reward) return Close();
    bind<Text>("rank").setText(fmt::format("#{}", reward->rank));
    bind<Text>("amount").setNumber(reward->amount);
    onClick("btnCollect", [this, won = *reward] { collect(won); });
}

void LBResultDialog::collect(LBRewardInfo reward) {
    auto& leaderboard = instance<LeaderboardController>();
    leaderboard.ClaimRewards(reward.rank);
    leaderboard.IsLBRewardClaim = true;
    payCoins(ctx, reward.amount);
    // Cleared so that the same reward is not read again the next time this dialog starts.
    leaderboard.LBRewardJson.clear();
    Close();
}

}  // namespace quorbly
