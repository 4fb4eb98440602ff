// A room of the game server, and the rules of its seats and properties.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "backend/config.h"
#include "platform/services/wire/rooms.h"

namespace quorbly::backend {

/// Thrown before anything has changed. The client is told the result and the reason.
struct RoomRefusal : std::runtime_error {
    RoomRefusal(wire::RoomResult code, const char* reason) : std::runtime_error(reason), result(code) {}

    [[nodiscard]] nlohmann::json answerTo(const std::string& op) const;

    wire::RoomResult result;
};

inline void require(bool condition, wire::RoomResult result, const char* reason) {
    if (!condition) throw RoomRefusal(result, reason);
}

/// Users are known by name, which is unique among those connected.
struct Room {
    wire::RoomInfo info;
    std::string maker;  ///< Who created it.
    std::string makerDevice;
    std::string creator;  ///< The maker, until it joins, leaves or disconnects.
    /// Who first wrote each property, and thus alone may change or remove it. The maker's properties stay as long as
    /// the room; anybody else's go when its writer neither sits in the room nor holds a seat there.
    std::map<std::string, std::string> writers;
    std::set<std::string> subscribers;
    std::map<std::string, Instant> heldSeats;  ///< For users whom a search sent here, and until when.
    /// Each network gets one hold of the room's seat, so that searching without joining, from any number of devices of
    /// one household, keeps nobody out for longer than one hold. Inside the game, each device is a network of its own.
    std::set<std::string> networksThatHeld;
    Instant::duration cleanUp{};
    /// A room that has been full has had its match, so a search does not offer it when somebody leaves.
    bool wasFull = false;

    [[nodiscard]] bool joinedBy(const std::string& user) const;
    [[nodiscard]] bool holdsSeat(const std::string& user, Instant now) const;
    /// Whether a seat is left once the seats held for others are counted.
    [[nodiscard]] bool hasSeatFor(const std::string& user, Instant now) const;
    [[nodiscard]] bool abandoned() const { return info.users.empty() && creator.empty(); }
    [[nodiscard]] bool mayWrite(const std::string& user, const std::string& key) const;
    /// Forgets lapsed holds, and the properties of writers who have gone.
    void tidy(Instant now);
    /// Those who are told what happens in the room.
    [[nodiscard]] std::set<std::string> audience() const;
};

/// Each refuses what is too long or too many.
void checkName(const std::string& name);
void checkProperties(const wire::RoomProperties& properties);

}  // namespace quorbly::backend
