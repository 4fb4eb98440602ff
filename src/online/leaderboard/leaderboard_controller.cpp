/*
 * Keeps the player's weekly score in step with the hosted backend and ranks it among the others.
 * Initialize drops a score from an ended week, waits for the dependency check and then reads the
 * week's end, which is saved in the preferences for later runs. A request for the top scores reads
 * a range of records, and asks a backend function for the player's rank only when the player is
 * not in that range. Results come back through callbacks.
 */
#include "online/leaderboard/leaderboard_controller.h"

#include <algorithm>

#include "online/cloud/user_controller.h"
#include "online/leaderboard/cloud_initializer.h"
#include "platform/services/hosted/hosted_services.h"
#include "platform/services/wire/json_text.h"
#include "state/time/time_text.h"

namespace quorbly {
namespace {

using wire::Json;

constexpr const char* kScoresPath = "weekly_leaderboard/";
constexpr const char* kEndTimePath = "lb_endtime/";
constexpr const char* kRewardsPath = "weekly_rewards";
constexpr std::chrono::days kWeek{7};
/// Later times would overflow the clock's microseconds.
constexpr std::int64_t kLatestEndTime = 100'000'000'000;

// OnText has no failure branch: an answer that is not ok reaches it as an empty text, which the
// receiver must be ready to handle.
Callback<HttpResponse> textOrNothing(const Tracked& owner, LeaderboardController::OnText onText) {
    return {owner,
            [onText = std::move(onText)](const HttpResponse& answer) { onText(answer.ok() ? answer.body : ""); }};
}

}  // namespace

bool LeaderboardController::isAvailable() const {
    return !prefs.Player_ID().empty() && prefs.enableDB() && prefs.enableLB();
}

void LeaderboardController::Initialize() {
    if (!isAvailable()) return;
    // Runs before GetEndTime replaces savedLBTime: once the new week's end is stored, a score from
    // the old week would look current.
    ResetOldScore();
    const auto onStatus = [this](DependencyStatus status) {
        if (status != DependencyStatus::Available) return log.error("[leaderboard] The backend is not available");
        initialized_ = true;
        GetEndTime();
    };
    instance<CloudInitializer>().Initialize({*this, onStatus});
}

void LeaderboardController::GetEndTime(Callback<UtcTime> onSuccess, OnFail onFail) {
    const auto onAnswer = [=, this](const Answer<Json>& answer) {
        // A failed read or a value that is not an integer becomes -1, so the range check below
        // rejects it with the other unusable times.
        const std::int64_t end =
            answer.ok() && answer.value.is_number_integer() ? answer.value.get<std::int64_t>() : -1;
        if (end < 0 || end > kLatestEndTime) return onFail("Failed to retrieve time");
        endTime = UtcTime{std::chrono::seconds{end}};
        // ResetOldScore reads savedLBTime and may set serverLBSynced back to false, so both must
        // be written before it runs.
        prefs.serverLBSynced.set(true);
        prefs.savedLBTime.set(dateTimeText(*endTime));
        ResetOldScore();
        onSuccess(*endTime);
    };
    ctx.services.hosted.records().read(kEndTimePath, {*this, onAnswer});
}

void LeaderboardController::ResetOldScore() {
    if (!consts.OfflineLB) return prefs.serverLBSynced.set(true);
    const std::optional<std::chrono::seconds> end = parseDateTime(prefs.savedLBTime());
    const auto now = ctx.clock.utc().time_since_epoch();
    // The score stays while now lies strictly between the week's start and its end. With an end on
    // day 14, day 10 keeps the points, while day 14 itself, or day 7 and earlier, clears them.
    // Without a readable saved time nothing is reset.
    if (!end || (*end - kWeek < now && now < *end)) return;
    prefs.WeeklyLBPoints.set(0);
    prefs.serverLBSynced.set(false);
}

UserScore LeaderboardController::ownScore() const {
    return {.UserID = prefs.Player_ID(),
            .Username = prefs.User_Name(),
            .FbId = prefs.facebookUserID(),
            .Score = prefs.WeeklyLBPoints(),
            .Level = std::to_string(prefs.TotalUnlockedLevelAdded())};
}

std::vector<UserScore> LeaderboardController::validScores(const Json& range) const {
    std::vector<UserScore> scores;
    for (const Json& item : range) {
        if (auto score = item.contains("value") ? UserScore::fromRecord(item["value"]) : std::nullopt) {
            scores.push_back(std::move(*score));
        } else {
            log.debug("[leaderboard] Skipping a record without a name or a score");
        }
    }
    return scores;
}

void LeaderboardController::GetTopLBScores(OnScores onSuccess, OnFail onFail) {
    const auto onAnswer = [=, this](const Answer<Json>& answer) {
        if (!answer.ok() || answer.value.empty()) return onFail("No scores left to retrieve");
        std::vector<RankedScore> ranking = rankScores(validScores(answer.value), LowestFirst);
        const auto isOwn = [id = prefs.Player_ID()](const RankedScore& each) { return each.entry.UserID == id; };
        if (std::ranges::any_of(ranking, isOwn)) return onSuccess(ranking);
        addOwnRank(std::move(ranking), onSuccess, onFail);
    };
    ctx.services.hosted.records().range(
        kScoresPath, {.orderBy = "score", .limit = kScoresToFetch, .fromEnd = !LowestFirst}, {*this, onAnswer});
}

void LeaderboardController::addOwnRank(std::vector<RankedScore> ranking, OnScores onSuccess, OnFail onFail) {
    // Relies on rankScores having put the best score first. The list can be empty even after a
    // non-empty answer, when validScores skipped every record.
    const std::int64_t highscore = ranking.empty() ? 0 : ranking.front().entry.Score;
    auto onRank = [=, this](const std::string& text) mutable {
        const std::optional<int> rank = ProgressRecord::integerAt(wire::decodeObject(text), "rank");
        if (!rank) return onFail("Failed to retrieve the rank");
        // Appended last whatever the rank, which is where the dialog's fillBoard expects a row
        // that it has to pin.
        ranking.push_back({*rank, ownScore()});
        onSuccess(ranking);
    };
    GetMyRank(prefs.WeeklyLBPoints(), highscore, {*this, std::move(onRank)});
}

void LeaderboardController::SaveLeaderboard() {
    // isAvailable also rules out an empty id, with which the path below would name the whole of
    // kScoresPath instead of one player's record.
    if (!instance<UserController>().isCloudReady() || !isAvailable()) return;
    const auto onAnswer = [this](const Answer<Json>& answer) {
        if (!answer.ok()) log.error("[leaderboard] Saving the score failed: {}", answer.error);
    };
    ctx.services.hosted.records().set(kScoresPath + prefs.Player_ID(), ownScore().toRecord(), {*this, onAnswer});
}

void LeaderboardController::ClaimRewards(int rank) {
    // Reward records count from 0: rank 3 removes "weekly_rewards/2".
    ctx.services.hosted.records().remove(fmt::format("{}/{}", kRewardsPath, rank - 1));
    ctx.analytics.SendEvent("lb_reward_claim", "rank", rank);
    ctx.analytics.SendUserProperties("lb_reward_claim", rank);
}

void LeaderboardController::GetMyRank(int myscore, std::int64_t highscore, OnText onText) {
    post(Const::GET_MY_RANK, {{"myscore", myscore}, {"highscore", highscore}}, std::move(onText));
}

void LeaderboardController::GetFriendsLBScore(const std::vector<std::string>& ids, OnText onText) {
    post(Const::GET_FRIENDS_LB_SCORE, {{"ids", ids}}, std::move(onText));
}

void LeaderboardController::GetLBRewards(OnText onText) {
    post(Const::GET_LB_REWARDS, {{"userId", prefs.Player_ID()}}, std::move(onText));
}

void LeaderboardController::GetRewardDistributionList(OnText onText) {
    ctx.services.hosted.functions().get(Const::GET_LB_DISTRIBUTION, textOrNothing(*this, std::move(onText)),
                                        consts.BASE_LB_LINK_PRODUCTION);
}

void LeaderboardController::post(const char* function, const Json& body, OnText onText) {
    ctx.services.hosted.functions().post(function, wire::encode(body), textOrNothing(*this, std::move(onText)),
                                         consts.BASE_LB_LINK_PRODUCTION);
}

}  // namespace quorbly
