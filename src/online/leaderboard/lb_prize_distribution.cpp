/*
 * Turns the prize list into table cells, reusing the node's existing children.
 */
#include "online/leaderboard/lb_prize_distribution.h"

#include "online/leaderboard/scores.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

void LBPrizeDistribution::Init(std::string_view json) {
    log.debug("[leaderboard] Prizes: {}", json);
    if (json.empty()) return;
    node().setActive(true);
    const std::vector<RankInfo> prizes = parseRewardInfo(json).Ranks;
    for (int i = 0; i < node().childCount(); ++i) {
        Node& cell = node().child(i);
        // With 5 cells and 3 prizes, the first three are filled and the other two hidden; prizes
        // beyond the last cell are not shown.
        cell.setActive(i < std::ssize(prizes));
        if (!cell.activeSelf()) continue;
        const RankInfo& prize = prizes[i];
        // A range from 4 to 10 reads "4-10", and one from 1 to 1 reads "1".
        cell.get<Text>("Range").setText(formatText(prize.Min == prize.Max ? "{0}" : "{0}-{1}", prize.Min, prize.Max));
        cell.get<Text>("Reward").setNumber(prize.Amount);
    }
}

}  // namespace quorbly
