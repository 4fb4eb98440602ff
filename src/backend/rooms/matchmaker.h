// Searches for a room by its number of users.
//
// A player who finds no room makes one. Two who search at the same moment would both find none and never meet, so
// after an empty answer the next searches wait, briefly, until that player sits in its room. Likewise a search that
// finds only seats that others hold waits, briefly, for those to be taken or let go.
#pragma once

#include <deque>
#include <set>
#include <string>

#include "backend/content/race_puzzles.h"
#include "backend/rooms/room_directory.h"

namespace quorbly::backend {

class Matchmaker {
public:
    Matchmaker(const Config& config, RoomDirectory& directory, RacePuzzles& puzzles)
        : config_(config), directory_(directory), puzzles_(puzzles) {}

    /// Answers the user now, or from a later `serve`. Rooms in `passOver` are not offered, nor any that no game can
    /// race in, since anybody can make one.
    void search(const std::string& user, int minUsers, int maxUsers, std::set<std::string> passOver = {});
    /// The user has joined a room or gone, so it neither searches nor is about to host.
    void release(const std::string& user);
    void serve();

    /// While the server stops, every search finds no room. A player who then makes one meets nobody there, and races
    /// the bot once its wait is over; a refused search would instead wait until the player gives up.
    void stopTakingPlayers();
    [[nodiscard]] bool takesPlayers() const { return takesPlayers_; }

private:
    struct Search {
        std::string user;
        int minUsers;
        int maxUsers;
        std::set<std::string> passOver;
        Instant deadline;
    };

    /// False when the search has to wait.
    bool tryAnswer(const Search& search);

    const Config& config_;
    RoomDirectory& directory_;
    RacePuzzles& puzzles_;
    std::deque<Search> searches_;
    std::string expectedHost_;
    Instant hostDeadline_{};
    bool takesPlayers_ = true;
};

}  // namespace quorbly::backend
