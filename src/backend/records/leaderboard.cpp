/*
 * Keeps a weekly contest in the record store. Once the stored week end has passed, settle has
 * award turn the best scores into reward records and empty the scores, then stores the next Monday
 * as the new end. The other functions only read: a rank, the scores of given social ids, one
 * user's reward and the prize table. That table also fixes how many scores win.
 */
#include "backend/records/leaderboard.h"

#include "platform/services/wire/json_text.h"

namespace quorbly::backend {
namespace {

using wire::Json;

struct Prize {
    int firstRank;
    int lastRank;
    int coins;
};

constexpr std::array kPrizes{Prize{1, 1, 1000}, Prize{2, 2, 600}, Prize{3, 3, 400}, Prize{4, 10, 200},
                             Prize{11, 20, 100}};

// Takes the first row whose lastRank reaches the rank, so kPrizes must stay in rising order: rank
// 7 passes the first three rows and gets 200. The rank must be at most 20, which award ensures by
// its limit.
int coinsFor(int rank) {
    return std::ranges::find_if(kPrizes, [&](const Prize& prize) { return rank <= prize.lastRank; })->coins;
}

std::int64_t unixSeconds(Time time) {
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

// Counting from tomorrow makes a Monday lead to the Monday after it. On a Wednesday, Thursday plus
// 4 days is the result.
Time nextMonday(Time now) {
    const auto tomorrow = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
    return tomorrow + (std::chrono::Monday - std::chrono::weekday(tomorrow));
}

}  // namespace

void Leaderboard::settle(Time now) {
    const auto running = [&](const Json& weekEnd) { return weekEnd.is_number() && weekEnd > unixSeconds(now); };
    if (running(store_.get({kWeekEnd}))) return;
    // Read again inside, since requests on other threads settle too, and a week's rewards are given once.
    store_.transaction([&] {
        const Json weekEnd = store_.get({kWeekEnd});
        if (running(weekEnd)) return;
        // Null means that no week was ever started. Scores already there then stay and count for
        // the week that starts now.
        if (!weekEnd.is_null()) award();
        store_.put({kWeekEnd}, unixSeconds(nextMonday(now)));
    });
}

void Leaderboard::award() {
    const Json best =
        store_.range(kScores, {.orderBy = "score", .startAt = 1, .limit = kPrizes.back().lastRank, .fromEnd = true});
    store_.clear(kRewards);
    // The range comes lowest first, so ranks count down: three scores get 3, 2, 1, and the
    // winner's reward has the key "0".
    int rank = static_cast<int>(best.size());
    for (const Json& entry : best) {
        store_.put({kRewards, std::to_string(rank - 1)},
                   {{"user_id", entry["key"]}, {"rank", rank}, {"amount", coinsFor(rank)}});
        --rank;
    }
    store_.clear(kScores);
}

// Equal scores share a rank: with two higher scores, everybody on this one is third.
Json Leaderboard::rankOf(double score) {
    return {{"rank", store_.scoresAbove(score) + 1}};
}

Json Leaderboard::scoresOfFriends(const std::vector<std::string>& socialIds) {
    std::vector<std::string> ids = socialIds;
    std::erase(ids, "");  // Every player without a social id has the empty one.
    Json scores = store_.matching(kScores, "fbid", ids);
    // A record without a score compares as null, which JSON ordering puts below numbers, so it
    // ends up last.
    std::stable_sort(scores.begin(), scores.end(),
                     [](const Json& a, const Json& b) { return a.value("score", Json()) > b.value("score", Json()); });
    return scores;
}

Json Leaderboard::rewardOf(const std::string& userId) {
    const Json won = store_.matching(kRewards, "user_id", Json::array({userId}));
    if (won.empty()) return Json::object();
    return {{"lbResult", {{"rank", won[0].at("rank")}, {"amount", won[0].at("amount")}}}};
}

Json Leaderboard::prizeTable() {
    Json ranks;
    for (const Prize& prize : kPrizes) {
        ranks.push_back({{"Min", prize.firstRank}, {"Max", prize.lastRank}, {"Amount", prize.coins}});
    }
    return {{"Ranks", ranks}};
}

}  // namespace quorbly::backend
