// The weekly leaderboard's side of the cloud: the week's end, the scores and the rewards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/leaderboard/scores.h"
#include "state/game_component.h"

namespace quorbly {

/// Nothing in the game starts it yet: docs/cloud.md says how to connect it.
class LeaderboardController final : public GameComponent {
public:
    using OnFail = Callback<const std::string&>;
    using OnScores = Callback<const std::vector<RankedScore>&>;
    /// Gets a function's JSON answer, or an empty text when the call failed.
    using OnText = Callback<const std::string&>;

    static constexpr int kScoresToFetch = 20;

    using GameComponent::GameComponent;

    /// For a signed-in player, reads the week's end, from when on the points count.
    void Initialize();
    [[nodiscard]] bool initialized() const { return initialized_; }

    void GetEndTime(Callback<UtcTime> onSuccess = {}, OnFail onFail = {});
    /// Drops the points of a week that is over.
    void ResetOldScore();

    /// The best scores. A player who is not among them comes last, with the rank that the server gives.
    void GetTopLBScores(OnScores onSuccess, OnFail onFail);
    void SaveLeaderboard();
    void ClaimRewards(int rank);

    void GetMyRank(int myscore, std::int64_t highscore, OnText onText);
    void GetFriendsLBScore(const std::vector<std::string>& ids, OnText onText);
    void GetLBRewards(OnText onText);
    void GetRewardDistributionList(OnText onText);

    bool LowestFirst = false;
    std::optional<UtcTime> endTime;
    /// The answer of `GetLBRewards`, handed to the result dialog, and whether that has paid it.
    std::string LBRewardJson;
    bool IsLBRewardClaim = false;

private:
    [[nodiscard]] bool isAvailable() const;
    [[nodiscard]] UserScore ownScore() const;
    [[nodiscard]] std::vector<UserScore> validScores(const nlohmann::json& range) const;
    void addOwnRank(std::vector<RankedScore> ranking, OnScores onSuccess, OnFail onFail);
    void post(const char* function, const nlohmann::json& body, OnText onText);

    bool initialized_ = false;
};

}  // namespace quorbly
