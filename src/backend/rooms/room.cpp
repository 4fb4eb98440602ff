/*
 * Answers who has a seat in a room and who may write its properties, from the room's own maps and
 * the time it is given. The seat questions compare each hold with that time, so a lapsed one does
 * not count even before tidy has run. mayWrite knows no time, so a departed writer still blocks
 * others until tidy has removed it.
 */
#include "backend/rooms/room.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace quorbly::backend {
namespace {

constexpr std::size_t kMaxNameBytes = 128;
constexpr std::size_t kMaxProperties = 16;
constexpr std::size_t kMaxPropertyBytes = 256;

}  // namespace

nlohmann::json RoomRefusal::answerTo(const std::string& op) const {
    return {{"op", op}, {"result", result}, {"error", what()}};
}

bool Room::joinedBy(const std::string& user) const {
    return std::ranges::count(info.users, user) > 0;
}

bool Room::holdsSeat(const std::string& user, Instant now) const {
    const auto held = heldSeats.find(user);
    return held != heldSeats.end() && held->second > now;
}

// The user's own hold is left out. With maxUsers 2, one user seated and one hold, the holder gets
// 1 + 0 < 2 and a seat, anybody else 1 + 1 < 2 and none.
bool Room::hasSeatFor(const std::string& user, Instant now) const {
    const auto heldForOthers =
        std::ranges::count_if(heldSeats, [&](const auto& held) { return held.first != user && held.second > now; });
    return std::ssize(info.users) + heldForOthers < info.maxUsers;
}

bool Room::mayWrite(const std::string& user, const std::string& key) const {
    const auto writer = writers.find(key);
    return writer == writers.end() || writer->second == user;
}

void Room::tidy(Instant now) {
    std::erase_if(heldSeats, [&](const auto& held) { return held.second <= now; });
    // Must follow the removal of lapsed holds, since heldSeats.contains does not look at the time.
    std::erase_if(writers, [&](const auto& writer) {
        const std::string& user = writer.second;
        const bool stays = user == maker || joinedBy(user) || heldSeats.contains(user);
        if (!stays) info.properties.erase(writer.first);
        return !stays;
    });
}

std::set<std::string> Room::audience() const {
    std::set<std::string> everyone = subscribers;
    everyone.insert(info.users.begin(), info.users.end());
    return everyone;
}

void checkName(const std::string& name) {
    require(name.size() <= kMaxNameBytes, wire::RoomResult::BadRequest, "the name is too long");
}

void checkProperties(const wire::RoomProperties& properties) {
    require(properties.size() <= kMaxProperties, wire::RoomResult::BadRequest, "too many properties");
    for (const auto& [key, value] : properties) {
        // Key and value share one limit.
        require(key.size() + value.size() <= kMaxPropertyBytes, wire::RoomResult::BadRequest, "a property is too long");
    }
}

}  // namespace quorbly::backend
