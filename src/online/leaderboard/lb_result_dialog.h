// Pays the reward for last week's rank, which waits in `LeaderboardController::LBRewardJson`.
#pragma once

#include "framework/dialogs/dialog.h"
#include "online/leaderboard/scores.h"

namespace quorbly {

class LBResultDialog final : public Dialog {
public:
    static constexpr const char* kTemplate = "Leaderboard/Result";

    using Dialog::Dialog;

private:
    void onStart() override;
    void collect(LBRewardInfo reward);
};

}  // namespace quorbly
