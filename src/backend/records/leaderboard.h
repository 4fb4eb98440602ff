// The weekly leaderboard's rules: when a week ends, who is rewarded, and the functions that tell of it.
#pragma once

#include "backend/config.h"
#include "backend/records/record_store.h"

namespace quorbly::backend {

class Leaderboard {
public:
    explicit Leaderboard(RecordStore& store) : store_(store) {}

    /// Once the week is over, turns its best scores into rewards and starts the next one. A week ends as Monday
    /// begins in UTC.
    void settle(Time now);

    nlohmann::json rankOf(double score);
    nlohmann::json scoresOfFriends(const std::vector<std::string>& socialIds);
    /// An empty object when the user has no reward to collect.
    nlohmann::json rewardOf(const std::string& userId);
    static nlohmann::json prizeTable();

private:
    void award();

    RecordStore& store_;
};

}  // namespace quorbly::backend
