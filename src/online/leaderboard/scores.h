// The records of the weekly leaderboard, and its rules as functions of them.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quorbly {

struct UserScore {
    std::string UserID;
    std::string Username;
    std::string FbId;  ///< The social network's id, or empty.
    std::int64_t Score = 0;
    std::string Level;  ///< How many levels are complete.

    [[nodiscard]] nlohmann::json toRecord() const;
    /// Nothing for a record without a name or a score.
    static std::optional<UserScore> fromRecord(const nlohmann::json& record);
};

/// A friend's score has the same fields as anybody's.
using FriendsScore = UserScore;

struct RankedScore {
    int rank = 0;
    UserScore entry;
};

/// The coins for each of the ranks from `Min` to `Max`.
struct RankInfo {
    int Min = 0;
    int Max = 0;
    int Amount = 0;
};

struct RewardInfo {
    std::vector<RankInfo> Ranks;
};

/// A reward that the player has won.
struct LBRewardInfo {
    int rank = 0;
    int amount = 0;
};

struct LBRewardList {
    std::optional<LBRewardInfo> lbResult;
};

// What is unreadable in a function's answer is left out.
std::vector<FriendsScore> parseFriendsScores(std::string_view json);
RewardInfo parseRewardInfo(std::string_view json);
LBRewardList parseRewardList(std::string_view json);

/// Best first, from rank 1. Of two scores of one user the better stays.
std::vector<RankedScore> rankScores(std::vector<UserScore> scores, bool lowestFirst = false);

/// "2d 03h 04m 05s", without the days when none is left.
std::string weekCountdownText(std::chrono::seconds left);

}  // namespace quorbly
