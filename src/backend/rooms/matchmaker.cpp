/*
 * Answers each search for a room through the directory, at once or after a short wait. New
 * searches join a queue, and serve goes through all of it, dropping those that tryAnswer has
 * answered. No timer runs here, so serve must also be called as time passes, or waits that are
 * over go unnoticed.
 */
#include "backend/rooms/matchmaker.h"

#include "platform/services/wire/json_text.h"

namespace quorbly::backend {
namespace {

// If A, B and C search at 0 s, no room appears and serve keeps running, A is told so at once, B at
// 2 s and C at 4 s, when its own deadline is also reached.
constexpr std::chrono::seconds kHostTime{2};
constexpr std::chrono::seconds kLongestWait{4};

}  // namespace

void Matchmaker::search(const std::string& user, int minUsers, int maxUsers, std::set<std::string> passOver) {
    require(std::ranges::count(searches_, user, &Search::user) == 0, wire::RoomResult::BadRequest, "already searching");
    // A user who searches again is not making a room, and would otherwise wait for itself.
    if (expectedHost_ == user) expectedHost_.clear();
    searches_.push_back({user, minUsers, maxUsers, std::move(passOver), config_.steadyNow() + kLongestWait});
    serve();
}

void Matchmaker::release(const std::string& user) {
    std::erase_if(searches_, [&](const Search& search) { return search.user == user; });
    if (expectedHost_ == user) expectedHost_.clear();
    serve();
}

void Matchmaker::serve() {
    // In the order asked, and a search that waits keeps none of those after it waiting.
    std::erase_if(searches_, [&](const Search& search) { return tryAnswer(search); });
}

void Matchmaker::stopTakingPlayers() {
    takesPlayers_ = false;
    serve();
}

bool Matchmaker::tryAnswer(const Search& search) {
    wire::Json answer = {{"op", wire::op::kFindByUsers}, {"result", wire::RoomResult::Success}};
    if (!takesPlayers_) {
        answer["rooms"] = wire::Json::array();
        directory_.tell(search.user, wire::encode(answer));
        return true;
    }
    try {
        const std::optional<int> puzzles = puzzles_.count();
        // The same test serves the offer and the look at held seats, so a search waits only for a
        // room that it could be given.
        const auto wanted = [&](const wire::RoomInfo& room) {
            return std::ssize(room.users) >= search.minUsers && std::ssize(room.users) <= search.maxUsers &&
                   !search.passOver.contains(room.id) && canRaceIn(room.properties, puzzles);
        };
        answer["rooms"] = directory_.offer(search.user, wanted);
        if (answer["rooms"].empty()) {
            const Instant now = config_.steadyNow();
            // Past the deadline neither reason to wait counts, and the empty answer goes out.
            if (now < search.deadline) {
                if (!expectedHost_.empty() && now < hostDeadline_) return false;
                if (directory_.hasSeatHeldByOthers(search.user, wanted)) return false;
            }
            // An empty answer makes this user the one expected to host, which holds back the
            // searches after it, even later in the same pass.
            expectedHost_ = search.user;
            hostDeadline_ = now + kHostTime;
        }
    } catch (const RoomRefusal& refusal) {
        // A refusal is an answer too: the search leaves the queue, and the pass goes on to the
        // others.
        answer = refusal.answerTo(wire::op::kFindByUsers);
    }
    directory_.tell(search.user, wire::encode(answer));
    return true;
}

}  // namespace quorbly::backend
