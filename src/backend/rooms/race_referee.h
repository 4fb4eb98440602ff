// Decides each race between two people from what the server relayed between them, so that both games hear one result.
//
// The games' own clocks and end messages decide nothing: the scores are the last ones that each game sent through the
// server, and a tie goes to whoever the server heard reach that score first.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/config.h"
#include "backend/content/race_puzzles.h"

namespace quorbly::backend {

/// One side of a race, as the server has seen it.
struct RacerStanding {
    std::string name;
    std::string device;
    int score = 0;
    Instant scoredAt{};      ///< When the server relayed the message that raised the score to what it is.
    bool finished = false;   ///< Its final message has been relayed.
    bool gone = false;       ///< Its connection ended, and did not come back within its allowance.
    bool forfeited = false;  ///< It walked out of the race before its final message.
};

enum class Ruling { Undecided, FirstWins, SecondWins, NobodyWins };

/// A race without points is lost by both, unless one of them has gone: whoever stays wins then. `overtime` says that
/// the wait for final messages is over, so that the last scores stand.
Ruling judge(const RacerStanding& first, const RacerStanding& second, bool overtime);

/// What a racer's game is told: {"op":"raceResult","room","outcome":"Won"|"Lose","winner","scores":{name: score}}.
using RaceResult = nlohmann::json;

/// The results that each device has not yet said it has heard. They live in memory, as the rooms do.
class OwedResults {
public:
    void owe(const std::string& device, RaceResult result);
    [[nodiscard]] std::vector<RaceResult> owedTo(const std::string& device) const;
    void heard(const std::string& device, const std::string& room);

private:
    std::map<std::string, std::vector<RaceResult>> owed_;
};

class RaceReferee {
public:
    /// `overtime` is how long the first final message waits for the other one.
    RaceReferee(const Config& config, RacePuzzles& puzzles, Instant::duration overtime)
        : config_(config), overtime_(overtime), puzzles_(puzzles) {}

    /// The room has filled: its two users race on that puzzle.
    void begin(const std::string& room, std::vector<RacerStanding> racers, const std::string& puzzle);
    [[nodiscard]] bool races(const std::string& room, const std::string& user) const;
    /// The room of the undecided race between the two users, or empty.
    [[nodiscard]] std::string raceBetween(const std::string& user, const std::string& other) const;
    /// The rooms of the device's races that are still to be decided.
    [[nodiscard]] std::vector<std::string> undecidedFor(const std::string& device) const;
    /// A message that one racer sent the other. Only score messages count; whatever else it says decides nothing.
    void relayed(const std::string& room, const std::string& user, const std::string& text);
    /// The last message that the user's opponent sent through the server, for a game that has come back; empty when
    /// there is none.
    [[nodiscard]] std::string lastWordTo(const std::string& room, const std::string& user) const;
    void forfeited(const std::string& room, const std::string& user);
    void gone(const std::string& room, const std::string& user);
    /// Decides the races whose wait for final messages is over.
    void decideLateRaces();

    /// The results decided since the last call, each with the user and device that it is for.
    struct Told {
        std::string user;
        std::string device;
        RaceResult result;
    };
    std::vector<Told> takeDecided();

    OwedResults owed;

private:
    struct Race {
        std::vector<RacerStanding> racers;
        std::vector<std::string> lastWords;
        Instant deadline;
        int cells;
    };

    void decide(const std::string& room, Race& race, bool overtime);
    RacerStanding* standingOf(const std::string& room, const std::string& user);

    const Config& config_;
    Instant::duration overtime_;
    RacePuzzles& puzzles_;
    std::map<std::string, Race> races_;
    std::vector<Told> decided_;
};

}  // namespace quorbly::backend
