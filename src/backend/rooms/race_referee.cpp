/*
 * Settles races between two players from the messages relayed between them. A final message, a
 * forfeit or a lost connection updates a racer's standing and calls decide, which asks judge
 * whether the outcome is certain yet. Races past their deadline are settled by decideLateRaces,
 * which has to be called from outside, since no timer runs here. A decided race is removed, and
 * its results go both to the list that takeDecided empties and to owed, where they wait until the
 * device says it has heard them or newer ones push them out.
 */
#include "backend/rooms/race_referee.h"

#include <algorithm>

#include "platform/services/wire/json_text.h"
#include "platform/services/wire/rooms.h"

namespace quorbly::backend {
namespace {

using wire::Json;
using namespace std::chrono_literals;

/// The countdown, the minute and the wait for the last final message, with room to spare: a race whose games never
/// send their final messages ends by then.
constexpr Instant::duration kLongestRace = 100s;
/// A device that never comes back for its results keeps no more than these.
constexpr std::size_t kMostOwed = 8;

bool isDone(const RacerStanding& racer, bool overtime) {
    return racer.finished || racer.gone || overtime;
}

/// Whether `one` beats `other` once neither score changes.
bool beats(const RacerStanding& one, const RacerStanding& other) {
    if (one.score != other.score) return one.score > other.score;
    // With no points there is no moment of scoring to compare, so only staying counts. At 12 to 12
    // the next line prefers whoever got there first.
    if (one.score == 0) return other.gone && !one.gone;
    return one.scoredAt < other.scoredAt;
}

Ruling winnerIs(bool first) {
    return first ? Ruling::FirstWins : Ruling::SecondWins;
}

}  // namespace

// The order of the tests matters: forfeits overrule scores, then two finished sides are compared,
// and only then can one side's absence settle a race early.
Ruling judge(const RacerStanding& first, const RacerStanding& second, bool overtime) {
    // Exactly one racer walked out, so the other wins, even with fewer points.
    if (first.forfeited != second.forfeited) return winnerIs(second.forfeited);
    if (first.forfeited) return Ruling::NobodyWins;
    const bool firstDone = isDone(first, overtime);
    const bool secondDone = isDone(second, overtime);
    if (firstDone && secondDone) {
        // At 0 to 0 nobody wins if both stayed or both went. If only one went, beats picks the one
        // who stayed.
        if (first.score == 0 && second.score == 0 && first.gone == second.gone) return Ruling::NobodyWins;
        // Equal scores reached at the same instant go to the host.
        return winnerIs(!beats(second, first));
    }
    // A player who has gone scores no more, and one who stays can only add to a lead that it has already.
    if (first.gone && !secondDone && beats(second, first)) return Ruling::SecondWins;
    // If the second left with 12 points, a first with 15 wins at once. A first with 10 plays on,
    // since it may still pass 12.
    if (second.gone && !firstDone && beats(first, second)) return Ruling::FirstWins;
    return Ruling::Undecided;
}

void OwedResults::owe(const std::string& device, RaceResult result) {
    std::vector<RaceResult>& results = owed_[device];
    // The oldest result makes room, so a ninth pushes out the first.
    if (results.size() == kMostOwed) results.erase(results.begin());
    results.push_back(std::move(result));
}

std::vector<RaceResult> OwedResults::owedTo(const std::string& device) const {
    const auto found = owed_.find(device);
    return found == owed_.end() ? std::vector<RaceResult>{} : found->second;
}

void OwedResults::heard(const std::string& device, const std::string& room) {
    const auto found = owed_.find(device);
    if (found == owed_.end()) return;
    std::erase_if(found->second, [&](const RaceResult& result) { return result.at("room") == room; });
    // Devices that are owed nothing keep no entry, so the map does not grow with each device ever
    // seen.
    if (found->second.empty()) owed_.erase(found);
}

void RaceReferee::begin(const std::string& room, std::vector<RacerStanding> racers, const std::string& puzzle) {
    // Taken before the move below, which leaves racers without its contents. The last words share
    // the racers' indexes.
    const std::size_t count = racers.size();
    races_[room] = {.racers = std::move(racers),
                    .lastWords = std::vector<std::string>(count),
                    .deadline = config_.steadyNow() + kLongestRace,
                    .cells = puzzles_.cellsOf(puzzle)};
}

// A race is erased as it is decided, so this turns false from then on.
bool RaceReferee::races(const std::string& room, const std::string& user) const {
    const auto found = races_.find(room);
    return found != races_.end() && std::ranges::count(found->second.racers, user, &RacerStanding::name) > 0;
}

std::string RaceReferee::raceBetween(const std::string& user, const std::string& other) const {
    for (const auto& [room, race] : races_) {
        // Without the test for two different names, a user would count as racing against itself.
        if (user != other && std::ranges::count(race.racers, user, &RacerStanding::name) > 0 &&
            std::ranges::count(race.racers, other, &RacerStanding::name) > 0) {
            return room;
        }
    }
    return {};
}

std::vector<std::string> RaceReferee::undecidedFor(const std::string& device) const {
    std::vector<std::string> rooms;
    for (const auto& [room, race] : races_) {
        if (std::ranges::count(race.racers, device, &RacerStanding::device) > 0) rooms.push_back(room);
    }
    return rooms;
}

// The pointer leads into races_, so it must not be used after a call to decide, which may erase
// the race.
RacerStanding* RaceReferee::standingOf(const std::string& room, const std::string& user) {
    const auto found = races_.find(room);
    if (found == races_.end()) return nullptr;
    const auto racer = std::ranges::find(found->second.racers, user, &RacerStanding::name);
    return racer == found->second.racers.end() ? nullptr : &*racer;
}

void RaceReferee::relayed(const std::string& room, const std::string& user, const std::string& text) {
    RacerStanding* racer = standingOf(room, user);
    // After its final message or its departure a racer's score is fixed, and later messages change
    // neither it nor the last words.
    if (!racer || racer->finished || racer->gone) return;
    Race& race = races_.at(room);
    // Kept before the text is parsed, so a message without a score can also be repeated to an
    // opponent who comes back. The pointer's distance from the first racer is the index.
    race.lastWords[racer - race.racers.data()] = text;
    const Json message = wire::decodeObject(text);
    if (message.is_null() || !message.contains("score")) return;
    const Json& score = message["score"];
    // A score beyond the board's cells is a lie, and the message says nothing else worth believing.
    if (!score.is_number_unsigned() || score > race.cells) return;
    // A score never falls, so a message that arrives late says nothing new.
    if (const int cells = score; cells > racer->score) {
        racer->score = cells;
        // Set only when the score rises. Repeating a score keeps the earlier time, which is what
        // decides a tie.
        racer->scoredAt = config_.steadyNow();
    }
    const auto over = message.find("GameOver");
    if (over == message.end() || !over->is_boolean() || !*over) return;
    racer->finished = true;
    // A final message can only bring the deadline forward. With an overtime of 5 s, one at 60 s
    // ends the wait at 65 s, but one at 98 s leaves it at 100 s.
    race.deadline = std::min(race.deadline, config_.steadyNow() + overtime_);
    decide(room, race, false);
}

std::string RaceReferee::lastWordTo(const std::string& room, const std::string& user) const {
    const auto found = races_.find(room);
    if (found == races_.end()) return {};
    const Race& race = found->second;
    for (std::size_t i = 0; i < race.racers.size(); ++i) {
        // Takes the first racer with another name, so the user asked about should be one of the
        // two.
        if (race.racers[i].name != user) return race.lastWords[i];
    }
    return {};
}

void RaceReferee::forfeited(const std::string& room, const std::string& user) {
    RacerStanding* racer = standingOf(room, user);
    // Walking out after the final message is no forfeit, and the score stands.
    if (!racer || racer->finished || racer->gone) return;
    racer->forfeited = true;
    decide(room, races_.at(room), false);
}

void RaceReferee::gone(const std::string& room, const std::string& user) {
    RacerStanding* racer = standingOf(room, user);
    // A finished racer can still be marked as gone, unlike with a forfeit. That matters at 0 to 0,
    // where the one who stays wins.
    if (!racer || racer->gone) return;
    racer->gone = true;
    // The one who stays still has the rest of its minute, so the race waits for its final message.
    decide(room, races_.at(room), false);
}

void RaceReferee::decideLateRaces() {
    const Instant now = config_.steadyNow();
    // The rooms are gathered first because decide erases from races_, which would break a loop
    // that is still walking over it.
    std::vector<std::string> late;
    for (const auto& [room, race] : races_) {
        if (race.deadline <= now) late.push_back(room);
    }
    for (const std::string& room : late) decide(room, races_.at(room), true);
}

void RaceReferee::decide(const std::string& room, Race& race, bool overtime) {
    // Judging needs exactly two sides. A race with another number of racers is dropped without a
    // result.
    if (race.racers.size() != 2) return races_.erase(room), void();
    const Ruling ruling = judge(race.racers[0], race.racers[1], overtime);
    if (ruling == Ruling::Undecided) return;
    // When nobody wins the name is empty and matches neither racer, so both are told "Lose".
    const std::string winner = ruling == Ruling::FirstWins    ? race.racers[0].name
                               : ruling == Ruling::SecondWins ? race.racers[1].name
                                                              : "";
    Json scores = Json::object();
    for (const RacerStanding& racer : race.racers) scores[racer.name] = racer.score;
    for (const RacerStanding& racer : race.racers) {
        Json result = {{"op", wire::op::kRaceResult},
                       {"room", room},
                       {"outcome", racer.name == winner ? "Won" : "Lose"},
                       {"winner", winner},
                       {"scores", scores}};
        // Stored as a copy before the original is moved into decided_. The debt is kept by device,
        // so it can be looked up without the user's name.
        owed.owe(racer.device, result);
        decided_.push_back({racer.name, racer.device, std::move(result)});
    }
    // Comes last, since race refers to the entry that this destroys.
    races_.erase(room);
}

std::vector<RaceReferee::Told> RaceReferee::takeDecided() {
    // Leaves an empty list behind, so each result is handed out here once.
    return std::exchange(decided_, {});
}

}  // namespace quorbly::backend
