// The connected users and their rooms: who may do what, and who is told.
#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "backend/rooms/race_referee.h"
#include "backend/rooms/room.h"
#include "platform/services/wire/endpoint.h"

namespace quorbly::backend {

/// `user` is always the name of a connected user. An operation on a room returns the room as it then is.
class RoomDirectory {
public:
    using Filter = std::function<bool(const wire::RoomInfo&)>;

    struct Connection {
        std::string user;      ///< Made up when the name asked for was empty.
        std::string replaced;  ///< The device's earlier connection, which is gone now; empty when there was none.
        bool resumed = false;  ///< The device's earlier connection lives on in this one, with its name and seats.
    };

    RoomDirectory(const Config& config, RacePuzzles& puzzles) : config_(config), referee_(config, puzzles, kOvertime) {}

    /// Refuses a name that another device has connected. Changes nothing.
    void admit(const std::string& name, const std::string& device) const;
    /// A device has one connection at a time: whatever name it asks for, its new connection ends the old one.
    /// `allowance` is how long the user may say nothing while it sits in a room.
    /// With `resume`, a device that asks for the name of its earlier connection, while the server still keeps that
    /// connection's seats, takes them back.
    Connection connect(std::string name, wire::Peer& peer, const std::string& device, Instant::duration allowance,
                       bool resume = false);
    /// Whether the device's connection, or the seats of its lost one, goes by that name.
    [[nodiscard]] bool isUserOf(const std::string& name, const std::string& device) const;
    /// Whether the user is still connected through this peer, which has just been heard from.
    bool hears(const std::string& user, const wire::Peer& peer);
    /// The peer's connection has closed. Whether the user was still connected through it, and thus is gone now. One
    /// who races keeps its seat for its allowance, so that its game can connect again and go on.
    bool connectionClosed(const std::string& user, const wire::Peer& peer);
    void tell(const std::string& user, std::string message);
    /// Ends the connections of users who sit in a room and have been silent for longer than their allowance and the
    /// time between two signs of life: a game that stops playing for longer than its allowance has left its race.
    /// Answers their names.
    std::vector<std::string> dropSilentUsers();

    /// The oldest wanted rooms that have a seat for the user. The first one's seat is held for a few seconds, unless
    /// it has been held for the user's network before. The user's own holds elsewhere end.
    std::vector<wire::RoomInfo> offer(const std::string& user, const Filter& wanted);
    /// Whether a wanted room has a seat that would be free but for the holds of others, who are to join or let it go.
    [[nodiscard]] bool hasSeatHeldByOthers(const std::string& user, const Filter& wanted) const;
    /// A device hosts one room at a time: one that waits for its users.
    wire::RoomInfo create(const std::string& user, wire::RoomInfo info, Instant::duration cleanUp);
    wire::RoomInfo update(const std::string& user, const std::string& id, const wire::RoomProperties& changes,
                          const std::vector<std::string>& removals);
    wire::RoomInfo subscribe(const std::string& user, const std::string& id);
    wire::RoomInfo unsubscribe(const std::string& user, const std::string& id);
    wire::RoomInfo join(const std::string& user, const std::string& id);
    wire::RoomInfo leave(const std::string& user, const std::string& id);
    wire::RoomInfo destroy(const std::string& user, const std::string& id);
    wire::RoomInfo describe(const std::string& user, const std::string& id);
    void chat(const std::string& user, const std::string& to, const std::string& text);

    void removeExpiredRooms();
    /// Decides the races whose games have not both sent their final messages in time.
    void decideLateRaces();
    /// The results of races that the device has not yet heard.
    [[nodiscard]] std::vector<RaceResult> owedTo(const std::string& device) const;
    [[nodiscard]] std::vector<std::string> undecidedFor(const std::string& device) const {
        return referee_.undecidedFor(device);
    }
    void resultHeard(const std::string& user, const std::string& room);
    /// Whether anybody waits in a room for an opponent, or races in one: that is, sits in a room that has not lost a
    /// player since it was full.
    [[nodiscard]] bool holdsRaces() const;
    /// How many rooms hold such a player.
    [[nodiscard]] std::size_t roomsInRace() const;

private:
    struct User {
        wire::Peer* peer;  ///< None while the seats of a lost connection wait for the game to come back.
        std::string device;
        std::string network;  ///< That the device connects from, as the limits by address count it.
        Instant::duration allowance;
        Instant lastHeard;
        std::set<std::string> rooms;  ///< Every room that knows the user's name, and some that no longer do.
    };

    /// Takes the user out of its rooms, as one who has gone, and forgets it. Its peer is left as it is.
    void remove(const std::string& user);
    /// Ends the connection as if the user had gone.
    void drop(const std::string& user);
    [[nodiscard]] bool sitsInARoom(const std::string& name, const User& user) const;
    void erase(const std::string& id);
    /// Tidied.
    Room& roomAt(const std::string& id);
    [[nodiscard]] bool belongsTo(const std::string& user, const Room& room) const;
    void link(const std::string& user, const std::string& id);
    void announce(const Room& room, const char* notice, const std::string& user);
    /// The room that both users sit in; empty when there is none.
    [[nodiscard]] std::string sharedRoom(const std::string& user, const std::string& other) const;
    [[nodiscard]] bool races(const std::string& name, const User& user) const;
    /// Tells each racer the results that were just decided.
    void tellResults();

    const Config& config_;
    std::unordered_map<std::string, User> users_;
    std::unordered_map<std::string, std::string> userOfDevice_;
    std::map<std::string, Room> rooms_;                          ///< Ids sort by age.
    std::unordered_map<std::string, std::string> roomHostedBy_;  ///< By device: the last room that it made.
    std::map<std::string, Instant> expiries_;
    std::uint64_t roomsMade_ = 0;
    /// How long the first final message of a race waits for the other: the allowance of a player who has gone quiet,
    /// with the time between two signs of life.
    static constexpr Instant::duration kOvertime = wire::kRecoveryAllowance + wire::kSignOfLifeInterval;
    RaceReferee referee_;
};

}  // namespace quorbly::backend
