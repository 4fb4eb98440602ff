// The connected users and their rooms: who may do what, and who is told.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "backend/rooms/room.h"
#include "platform/services/wire/endpoint.h"

namespace quorbly::backend {

/// `user` is always the name of a connected user. An operation on a room returns the room as it then is.
class RoomDirectory {
public:
    using Filter = std::function<bool(const wire::RoomInfo&)>;

    struct Connection {
        std::string user;       ///< Made up when the name asked for was empty.
        bool tookOver = false;  ///< From the device's own earlier connection, which is gone now.
    };

    explicit RoomDirectory(const Config& config) : config_(config) {}

    /// A name that is connected is refused, unless it is the same device's, whose old connection is then ended.
    /// `allowance` is how long the user may say nothing while it sits in a room.
    Connection connect(std::string name, wire::Peer& peer, const std::string& device, Time::duration allowance);
    /// Whether the user is still connected through this peer, which has just been heard from.
    bool hears(const std::string& user, const wire::Peer& peer);
    /// Only when the user is still connected through this peer.
    bool disconnect(const std::string& user, const wire::Peer& peer);
    void tell(const std::string& user, std::string message);
    /// Ends the connections of users who sit in a room and have been silent for longer than their allowance and the
    /// time between two signs of life: a game that stops playing for longer than its allowance has left its race.
    /// Answers their names.
    std::vector<std::string> dropSilentUsers();

    /// The oldest wanted rooms that have a seat for the user. The first one's seat is held for a few seconds.
    std::vector<wire::RoomInfo> offer(const std::string& user, const Filter& wanted);
    wire::RoomInfo create(const std::string& user, wire::RoomInfo info, Time::duration cleanUp);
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
    /// Whether anybody waits in a room for an opponent, or races in one: that is, sits in a room that has not lost a
    /// player since it was full.
    [[nodiscard]] bool holdsRaces() const;

private:
    struct User {
        wire::Peer* peer;
        std::string device;
        Time::duration allowance;
        Time lastHeard;
        std::set<std::string> rooms;  ///< Every room that knows the user's name, and some that no longer do.
    };

    void disconnect(const std::string& user);
    /// Ends the connection as if the user had gone.
    void drop(const std::string& user);
    [[nodiscard]] bool sitsInARoom(const std::string& name, const User& user) const;
    /// Tidied.
    Room& roomAt(const std::string& id);
    [[nodiscard]] bool belongsTo(const std::string& user, const Room& room) const;
    void link(const std::string& user, const std::string& id);
    void announce(const Room& room, const char* notice, const std::string& user);

    const Config& config_;
    std::unordered_map<std::string, User> users_;
    std::map<std::string, Room> rooms_;  ///< Ids sort by age.
    std::map<std::string, Time> expiries_;
    std::uint64_t roomsMade_ = 0;
};

}  // namespace quorbly::backend
