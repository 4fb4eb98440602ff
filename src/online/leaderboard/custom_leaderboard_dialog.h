// The week's best players, among everybody and among friends, with the prizes and the time that is left.
#pragma once

#include <string_view>
#include <vector>

#include "framework/dialogs/dialog.h"
#include "online/leaderboard/scores.h"

namespace quorbly {

class CustomLeaderboardDialog final : public Dialog {
public:
    static constexpr const char* kTemplate = "Leaderboard/Leaderboard";

    using Dialog::Dialog;

    /// Fills the friends board from the answer of `LeaderboardController::GetFriendsLBScore`.
    void onFBSuccess(std::string_view json);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void onTopScores(const std::vector<RankedScore>& ranking);
    void onFetchFailed(const std::string& reason);
    void showBoard(bool friends);

    Node& loading_ = bind("loading");
    Node& globalBoard_ = bind("globalBoard");
    Node& friendsBoard_ = bind("friendsBoard");
    std::optional<UtcTime> endTime_;
    bool showsFriends_ = false;
};

}  // namespace quorbly
