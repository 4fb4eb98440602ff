/*
 * Converts leaderboard records between JSON and structs, ranks them, and formats the time left.
 * The functions share no state. Input that cannot be read gives fewer entries, zeros or an empty
 * result.
 */
#include "online/leaderboard/scores.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "online/cloud/progress_record.h"
#include "platform/services/wire/json_text.h"

namespace quorbly {

using ProgressRecord::integerAt;
using wire::Json;

Json UserScore::toRecord() const {
    return {{"user_id", UserID}, {"username", Username}, {"fbid", FbId}, {"score", Score}, {"levels", Level}};
}

std::optional<UserScore> UserScore::fromRecord(const Json& record) {
    // The contains checks come first because operator[] on a const object needs the key to exist.
    // A score of 12.5 or "12" is refused.
    if (!record.contains("username") || !record.contains("score") || !record["score"].is_number_integer()) {
        return std::nullopt;
    }
    return UserScore{.UserID = wire::textAt(record, "user_id"),
                     .Username = wire::textAt(record, "username"),
                     .FbId = wire::textAt(record, "fbid"),
                     .Score = record["score"],
                     .Level = wire::textAt(record, "levels")};
}

std::vector<FriendsScore> parseFriendsScores(std::string_view json) {
    std::vector<FriendsScore> scores;
    if (wire::nestsTooDeeply(json)) return scores;
    // With exceptions off, bad text gives a discarded value instead of a throw, and fromRecord
    // refuses it for having no keys.
    for (const Json& record : Json::parse(json, nullptr, false)) {
        if (std::optional<UserScore> score = UserScore::fromRecord(record)) scores.push_back(std::move(*score));
    }
    return scores;
}

RewardInfo parseRewardInfo(std::string_view json) {
    RewardInfo info;
    // Not const, so that a missing "Ranks" is inserted as null, over which the loop runs zero
    // times.
    Json answer = wire::decodeObject(json);
    for (const Json& prize : answer["Ranks"]) {
        const auto number = [&](const char* key) { return integerAt(prize, key).value_or(0); };
        info.Ranks.push_back({number("Min"), number("Max"), number("Amount")});
    }
    return info;
}

LBRewardList parseRewardList(std::string_view json) {
    Json answer = wire::decodeObject(json);
    const int rank = integerAt(answer["lbResult"], "rank").value_or(0);
    const int amount = integerAt(answer["lbResult"], "amount").value_or(0);
    // A missing rank reads as 0 and yields no reward, while an amount of 0 is kept.
    if (rank < 1 || amount < 0) return {};
    return {LBRewardInfo{rank, amount}};
}

// Sorting first makes the first entry of each user the best one: A 50, B 40, A 30 gives A rank 1
// and B rank 2. Equal scores keep their input order and get successive ranks.
std::vector<RankedScore> rankScores(std::vector<UserScore> scores, bool lowestFirst) {
    std::ranges::stable_sort(
        scores, [=](std::int64_t a, std::int64_t b) { return lowestFirst ? a < b : a > b; }, &UserScore::Score);
    std::vector<RankedScore> ranking;
    std::set<std::string> listed;
    for (UserScore& score : scores) {
        if (!listed.insert(score.UserID).second) continue;
        ranking.push_back({static_cast<int>(listed.size()), std::move(score)});
    }
    return ranking;
}

std::string weekCountdownText(std::chrono::seconds left) {
    using namespace std::chrono;
    left = std::max(left, 0s);
    // 183845 seconds are 2 whole days and 11045 seconds, shown as "2d 03h 04m 05s".
    const auto wholeDays = floor<days>(left);
    const hh_mm_ss rest{left - wholeDays};
    const std::string clock =
        fmt::format("{:02}h {:02}m {:02}s", rest.hours().count(), rest.minutes().count(), rest.seconds().count());
    return wholeDays > days{0} ? fmt::format("{}d {}", wholeDays.count(), clock) : clock;
}

}  // namespace quorbly
