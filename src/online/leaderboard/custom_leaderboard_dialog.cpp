/*
 * Fills the global score board, a countdown and a prize table from requests that start in onStart,
 * and the friends board when onFBSuccess is called. Both boards stay hidden while loading_ is
 * active; showBoard then decides which one is visible. A failed score or end-time request closes
 * the dialog, while missing prizes only leave their table hidden.
 */
#include "online/leaderboard/custom_leaderboard_dialog.h"

#include "framework/feedback/toast.h"
#include "online/leaderboard/lb_item.h"
#include "online/leaderboard/lb_prize_distribution.h"
#include "online/leaderboard/leaderboard_controller.h"
#include "platform/engine/widgets/text.h"
#include "platform/engine/widgets/toggle.h"

namespace quorbly {
namespace {

constexpr float kToastSeconds = 1.5F;
/// Lets the last row scroll clear of the pinned one.
constexpr float kPinnedRowRoom = 100;

/// The player's own score is pinned when it comes after the best ones.
void fillBoard(Node& board, const std::vector<RankedScore>& ranking, const auto& isOwn) {
    Node& rows = board.get("rows");
    Node& pinned = board.get("pinned");
    rows.destroyChildren();
    pinned.destroyChildren();
    for (const RankedScore& score : ranking) {
        const bool own = isOwn(score.entry);
        // An own row is pinned only when kScoresToFetch rows already stand before it, as when
        // GetTopLBScores appends the player after a full list. With fewer rows it stays in the
        // scrolling list.
        Node& place = own && rows.childCount() == LeaderboardController::kScoresToFetch ? pinned : rows;
        place.instantiate(LB_Item::kTemplate).as<LB_Item>().show(score, own);
    }
    rows.editFlow().padding.after.y = pinned.childCount() > 0 ? kPinnedRowRoom : 0;
    board.get("empty").setActive(ranking.empty());
}

}  // namespace

void CustomLeaderboardDialog::onCreate() {
    for (const bool friends : {false, true}) {
        onClick(friends ? "tabFriends" : "tabGlobal", [this, friends] {
            ctx.analytics.SendEvent("activity", "event", friends ? "weekly_lb" : "daily_lb");
            showBoard(friends);
        });
    }
}

void CustomLeaderboardDialog::onStart() {
    showBoard(false);
    ctx.analytics.SendEvent("activity", "event", "leaderboardclick");
    auto& leaderboard = instance<LeaderboardController>();
    const LeaderboardController::OnFail onFail{*this, [this](const std::string& reason) { onFetchFailed(reason); }};
    leaderboard.GetTopLBScores({*this, [this](const std::vector<RankedScore>& ranking) { onTopScores(ranking); }},
                               onFail);
    leaderboard.GetEndTime({*this, [this](UtcTime end) { endTime_ = end; }}, onFail);
    leaderboard.GetRewardDistributionList(
        {*this, [this](const std::string& json) { bind<LBPrizeDistribution>("prizes").Init(json); }});
}

void CustomLeaderboardDialog::onUpdate() {
    // There is nothing to count down before GetEndTime has answered.
    if (!endTime_) return;
    const auto left = std::chrono::floor<std::chrono::seconds>(*endTime_ - ctx.clock.utc());
    bind<Text>("txtClock").setText(weekCountdownText(left));
}

void CustomLeaderboardDialog::onTopScores(const std::vector<RankedScore>& ranking) {
    fillBoard(globalBoard_, ranking, [name = prefs.User_Name()](const UserScore& s) { return s.Username == name; });
    // Must precede showBoard, which keeps both boards hidden for as long as loading_ is active.
    loading_.setActive(false);
    showBoard(showsFriends_);
}

// Leaves the visibility alone, so the answer may come while either tab is open.
void CustomLeaderboardDialog::onFBSuccess(std::string_view json) {
    fillBoard(friendsBoard_, rankScores(parseFriendsScores(json)),
              [id = prefs.Player_ID()](const UserScore& s) { return s.UserID == id; });
}

void CustomLeaderboardDialog::onFetchFailed(const std::string& reason) {
    log.debug("[leaderboard] {}", reason);
    showToast(ctx, RemoteVar::InternetMSG, kToastSeconds);
    Close();
}

void CustomLeaderboardDialog::showBoard(bool friends) {
    // Remembered even while loading, so that a tab chosen early is the one onTopScores opens.
    showsFriends_ = friends;
    bind<Toggle>("tabGlobal").setOn(!friends);
    bind<Toggle>("tabFriends").setOn(friends);
    globalBoard_.setActive(!friends && !loading_.activeSelf());
    friendsBoard_.setActive(friends && !loading_.activeSelf());
}

}  // namespace quorbly
