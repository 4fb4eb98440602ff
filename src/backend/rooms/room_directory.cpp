/*
 * Carries out what connected users ask of rooms and passes on the news. An operation fetches its
 * room through roomAt, which tidies it, then makes its checks, changes the room and lets announce
 * tell the audience. Users and rooms refer to each other by name and id: link keeps the user's
 * list of rooms, and remove follows that list to take a lost user out of them. Chat and departures
 * are reported to referee_, and tellResults then sends out what it has decided. Nothing here
 * locks, so calls must not overlap.
 */
#include "backend/rooms/room_directory.h"

#include <fmt/format.h>

#include "backend/access/address_network.h"
#include "backend/access/secrets.h"
#include "platform/services/wire/json_text.h"

namespace quorbly::backend {
namespace {

using namespace std::chrono_literals;
using wire::RoomInfo;
using enum wire::RoomResult;

constexpr std::size_t kMaxRooms = 10'000;
// Counts subscriptions, created rooms and held seats as well as rooms the user sits in.
constexpr std::size_t kMaxRoomsPerUser = 4;
constexpr int kMaxUsersPerRoom = 8;
constexpr std::size_t kMaxOffers = 10;
constexpr std::size_t kMaxChatBytes = 1024;
constexpr std::size_t kMadeUpNameBytes = 4;
/// Long enough for a game to write its properties, enter and join, and short enough that one who never joins keeps
/// nobody waiting for long.
constexpr Instant::duration kSeatHold = 3s;

}  // namespace

// A device may ask again for the name it already has. An empty device matches nobody, not even
// another empty one, so a user without a device cannot be replaced by name.
void RoomDirectory::admit(const std::string& name, const std::string& device) const {
    const auto found = users_.find(name);
    require(found == users_.end() || (!device.empty() && found->second.device == device), NameTaken,
            "that user is already connected");
}

bool RoomDirectory::isUserOf(const std::string& name, const std::string& device) const {
    const auto found = userOfDevice_.find(device);
    return !device.empty() && found != userOfDevice_.end() && found->second == name;
}

RoomDirectory::Connection RoomDirectory::connect(std::string name, wire::Peer& peer, const std::string& device,
                                                 Instant::duration allowance, bool resume) {
    // Both checks come before any change, so a refused newcomer leaves the device's earlier
    // connection running.
    checkName(name);
    admit(name, device);
    Connection connection;
    if (resume && isUserOf(name, device)) {
        User& user = users_.at(name);
        // The old connection may not yet know that it is dead; its end no longer touches the seats.
        if (wire::Peer* old = std::exchange(user.peer, &peer); old && old != &peer) old->hangUp();
        user.allowance = allowance;
        // Without a fresh time, the silence of the lost connection would still count, and
        // dropSilentUsers could end the resumed one at once.
        user.lastHeard = config_.steadyNow();
        // What the opponent said last may have been lost with the old connection.
        for (const std::string& id : user.rooms) {
            // The user's list may still name rooms that were erased or that it has left.
            const auto room = rooms_.find(id);
            if (room == rooms_.end() || !room->second.joinedBy(name)) continue;
            const std::string word = referee_.lastWordTo(id, name);
            if (word.empty()) continue;
            for (const std::string& other : room->second.info.users) {
                if (other != name)
                    tell(name, wire::encode({{"op", wire::op::kChatReceived}, {"user", other}, {"text", word}}));
            }
        }
        return {.user = std::move(name), .resumed = true};
    }
    // Without a resume, the earlier user goes entirely, seats included. Its name is copied first
    // because remove erases the map entry that earlier points to.
    if (const auto earlier = userOfDevice_.find(device); !device.empty() && earlier != userOfDevice_.end()) {
        // The device has come back, and its old connection may not yet know that it is dead.
        connection.replaced = earlier->second;
        drop(connection.replaced);
    }
    while (name.empty() || users_.contains(name)) name = "Guest_" + randomHex(kMadeUpNameBytes);
    // A device's address is empty inside the game, where each device stands for a network of its own.
    const std::string address = peer.address();
    // offer grants holds by this network, so users without an address are told apart by device.
    users_.emplace(name,
                   User{.peer = &peer,
                        .device = device,
                        .network = address.empty() ? "device " + device : networkOf(address, config_.ipv6PrefixBits),
                        .allowance = allowance,
                        .lastHeard = config_.steadyNow()});
    // A user without a device is not indexed here, so its connection can be neither resumed nor
    // replaced.
    if (!device.empty()) userOfDevice_[device] = name;
    connection.user = std::move(name);
    return connection;
}

// Messages that still arrive through a replaced peer answer false and do not count as a sign of
// life for the new one.
bool RoomDirectory::hears(const std::string& user, const wire::Peer& peer) {
    const auto found = users_.find(user);
    if (found == users_.end() || found->second.peer != &peer) return false;
    found->second.lastHeard = config_.steadyNow();
    return true;
}

// A peer that has been replaced, or whose user was dropped, no longer matches, so its late close
// changes nothing. False therefore means either that or a racer whose seat is being kept.
bool RoomDirectory::connectionClosed(const std::string& user, const wire::Peer& peer) {
    const auto found = users_.find(user);
    if (found == users_.end() || found->second.peer != &peer) return false;
    if (races(user, found->second)) {
        // Its silence ends the seat once its allowance is over, unless its game comes back first.
        found->second.peer = nullptr;
        return false;
    }
    remove(user);
    return true;
}

bool RoomDirectory::races(const std::string& name, const User& user) const {
    return std::ranges::any_of(user.rooms, [&](const std::string& id) { return referee_.races(id, name); });
}

// Only users who sit in a room are dropped for silence. Names are collected first, because drop
// erases from the map that the loop walks.
std::vector<std::string> RoomDirectory::dropSilentUsers() {
    const Instant now = config_.steadyNow();
    std::vector<std::string> silent;
    for (const auto& [name, user] : users_) {
        // A game that stops just before its next sign of life was due has been silent that much longer than stopped.
        const Instant::duration silence = now - user.lastHeard;
        if (silence > user.allowance + wire::kSignOfLifeInterval && sitsInARoom(name, user)) silent.push_back(name);
    }
    for (const std::string& name : silent) drop(name);
    return silent;
}

// The peer is read before remove destroys the user's entry, and hung up after it, so that a close
// reported for it finds no user.
void RoomDirectory::drop(const std::string& user) {
    wire::Peer* peer = users_.at(user).peer;
    remove(user);
    if (peer) peer->hangUp();
}

bool RoomDirectory::sitsInARoom(const std::string& name, const User& user) const {
    return std::ranges::any_of(user.rooms, [&](const std::string& id) {
        const auto room = rooms_.find(id);
        return room != rooms_.end() && room->second.joinedBy(name);
    });
}

void RoomDirectory::remove(const std::string& user) {
    // Extracting takes the user out of users_ at once, so notices sent below no longer reach it,
    // while its list of rooms stays alive for the loop.
    const auto gone = users_.extract(user);
    if (const auto device = userOfDevice_.find(gone.mapped().device);
        device != userOfDevice_.end() && device->second == user) {
        userOfDevice_.erase(device);
    }
    for (const std::string& id : gone.mapped().rooms) {
        // Gone, but not of its own accord: its last score stands.
        referee_.gone(id, user);
        // leave also removes expired rooms, so an earlier round may have erased this one, and
        // roomAt would throw.
        if (!rooms_.contains(id)) continue;
        unsubscribe(user, id);
        leave(user, id);
    }
    // Rooms skipped above never reached leave, which tells results itself, so this covers them.
    tellResults();
}

// A message for an unknown user, or for one whose connection is lost, is dropped and not queued.
void RoomDirectory::tell(const std::string& user, std::string message) {
    const auto found = users_.find(user);
    if (found != users_.end() && found->second.peer) found->second.peer->deliver(std::move(message));
}

std::vector<RoomInfo> RoomDirectory::offer(const std::string& user, const Filter& wanted) {
    const Instant now = config_.steadyNow();
    const std::string& network = users_.at(user).network;
    std::vector<RoomInfo> offers;
    // Holds are made only after link, and link keeps a room while it has a hold for the user, so
    // this list finds them all.
    for (const std::string& id : users_.at(user).rooms) {
        if (rooms_.contains(id)) roomAt(id).heldSeats.erase(user);
    }
    for (auto& [id, room] : rooms_) {
        if (room.wasFull || !wanted(room.info) || room.joinedBy(user)) continue;
        room.tidy(now);
        if (!room.hasSeatFor(user, now)) continue;
        // Only the first offer is linked and held. link comes first because it can refuse, and
        // then no hold must remain. insert answers true just once per network and room: a later
        // search from there still gets the offer, but no hold.
        if (offers.empty()) {
            link(user, id);
            if (room.networksThatHeld.insert(network).second) room.heldSeats[user] = now + kSeatHold;
        }
        offers.push_back(room.info);
        if (offers.size() == kMaxOffers) break;
    }
    return offers;
}

// Unlike offer it changes nothing, not even lapsed holds, which hasSeatFor ignores. With maxUsers
// 2, one user seated and one live hold of another, 1 < 2 leaves a seat but 1 + 1 < 2 fails, so the
// answer is true.
bool RoomDirectory::hasSeatHeldByOthers(const std::string& user, const Filter& wanted) const {
    const Instant now = config_.steadyNow();
    return std::ranges::any_of(rooms_, [&](const auto& entry) {
        const Room& room = entry.second;
        return !room.wasFull && std::ssize(room.info.users) < room.info.maxUsers && !room.joinedBy(user) &&
               !room.hasSeatFor(user, now) && wanted(room.info);
    });
}

RoomInfo RoomDirectory::create(const std::string& user, RoomInfo info, Instant::duration cleanUp) {
    checkName(info.name);
    checkName(info.owner);
    checkProperties(info.properties);
    require(info.maxUsers >= 1 && info.maxUsers <= kMaxUsersPerRoom, BadRequest, "no room is of that size");
    require(rooms_.size() < kMaxRooms, Full, "the server has too many rooms");
    const std::string& device = users_.at(user).device;
    // An earlier room stands in the way only while it exists, has never been full and still has a
    // user or its creator. Users without a device are not limited here.
    if (const auto hosted = roomHostedBy_.find(device); !device.empty() && hosted != roomHostedBy_.end()) {
        const auto room = rooms_.find(hosted->second);
        require(room == rooms_.end() || room->second.wasFull || room->second.abandoned(), Full,
                "the device already hosts a room");
    }
    // Zero padding makes text order match age, which offer relies on: 000000000009 sorts before
    // 000000000010, whereas 10 would sort before 9. A number used up by a refusal in link is not
    // given out again.
    info.id = fmt::format("{:012}", ++roomsMade_);
    if (info.owner.empty()) info.owner = user;
    // Can still refuse, so it runs before the room exists. link prunes unknown ids before it
    // inserts, so the new id survives.
    link(user, info.id);
    // The creator is not seated yet and has to join like anybody else. Until then creator keeps
    // the room from counting as abandoned.
    Room room{.info = info, .maker = user, .makerDevice = device, .creator = user, .cleanUp = cleanUp};
    for (const auto& property : info.properties) room.writers.emplace(property.first, user);
    rooms_.emplace(info.id, std::move(room));
    if (!device.empty()) roomHostedBy_[device] = info.id;
    return info;
}

RoomInfo RoomDirectory::update(const std::string& user, const std::string& id, const wire::RoomProperties& changes,
                               const std::vector<std::string>& removals) {
    Room& room = roomAt(id);
    require(belongsTo(user, room), Unauthorized, "only a room's users change it");
    // Every key is checked before anything changes, so an update applies as a whole or not at all.
    for (const auto& change : changes) require(room.mayWrite(user, change.first), Unauthorized, "written by another");
    for (const std::string& key : removals) require(room.mayWrite(user, key), Unauthorized, "written by another");
    wire::RoomProperties properties = changes;
    // insert skips keys that are already there, so the changes win over the old values. With a=1,
    // b=2 in the room, change a=5 and removal of b, the map goes from a=5, b=2 to a=5. A key both
    // changed and removed ends up removed.
    properties.insert(room.info.properties.begin(), room.info.properties.end());
    for (const std::string& key : removals) properties.erase(key);
    // The limits apply to the merged result, so removals can make room for new keys in the same
    // update.
    checkProperties(properties);
    room.info.properties = std::move(properties);
    for (const auto& change : changes) room.writers[change.first] = user;
    // A removed key has no writer, so any user of the room may write it next. It follows the loop
    // above so that a key in both lists loses its writer too.
    for (const std::string& key : removals) room.writers.erase(key);
    announce(room, wire::op::kPropertiesChanged, user);
    return room.info;
}

RoomInfo RoomDirectory::subscribe(const std::string& user, const std::string& id) {
    Room& room = roomAt(id);
    require(belongsTo(user, room) || room.hasSeatFor(user, config_.steadyNow()), Full, "the room is full");
    link(user, id);
    room.subscribers.insert(user);
    return room.info;
}

RoomInfo RoomDirectory::unsubscribe(const std::string& user, const std::string& id) {
    Room& room = roomAt(id);
    // The id stays in the user's list until link next prunes it.
    room.subscribers.erase(user);
    return room.info;
}

RoomInfo RoomDirectory::join(const std::string& user, const std::string& id) {
    Room& room = roomAt(id);
    // Joining twice changes nothing and is not announced.
    if (room.joinedBy(user)) return room.info;
    require(room.hasSeatFor(user, config_.steadyNow()), Full, "the room is full");
    link(user, id);
    // The seat replaces the hold. Keeping both would count the user twice against others.
    room.heldSeats.erase(user);
    if (room.creator == user) room.creator.clear();
    room.info.users.push_back(user);
    // wasFull is never reset, so a room begins at most one race, even if somebody leaves and
    // another joins. Larger rooms, and rooms for one, fill without a race.
    if (!room.wasFull && std::ssize(room.info.users) == room.info.maxUsers) {
        room.wasFull = true;
        if (room.info.users.size() == 2) {
            std::vector<RacerStanding> racers;
            for (const std::string& racer : room.info.users) {
                racers.push_back({.name = racer, .device = users_.at(racer).device});
            }
            const auto puzzle = room.info.properties.find("pzid");
            referee_.begin(id, std::move(racers), puzzle == room.info.properties.end() ? "" : puzzle->second);
        }
    }
    // Somebody who joins an abandoned room in time saves it from removal.
    expiries_.erase(id);
    announce(room, wire::op::kUserJoined, user);
    return room.info;
}

// Also serves users who never sat down: it ends their hold or their role as creator, and announces
// nothing.
RoomInfo RoomDirectory::leave(const std::string& user, const std::string& id) {
    Room& room = roomAt(id);
    room.heldSeats.erase(user);
    if (room.creator == user) room.creator.clear();
    if (std::erase(room.info.users, user) > 0) announce(room, wire::op::kUserLeft, user);
    referee_.forfeited(id, user);
    tellResults();
    // Now that seat and hold are gone, this removes the leaver's properties, unless it made the
    // room.
    room.tidy(config_.steadyNow());
    // emplace keeps an existing deadline, so further calls on an abandoned room do not postpone
    // its end.
    if (room.abandoned()) expiries_.emplace(id, config_.steadyNow() + room.cleanUp);
    // Copied before the removal below, which erases this very room when cleanUp is zero and leaves
    // the reference dangling.
    RoomInfo info = room.info;
    removeExpiredRooms();
    return info;
}

RoomInfo RoomDirectory::destroy(const std::string& user, const std::string& id) {
    Room& room = roomAt(id);
    // A held seat or a subscription is not enough to delete a room.
    require(room.joinedBy(user) || room.creator == user, Unauthorized, "only a room's users delete it");
    // To those who stay, deleting the room is a way of walking out.
    if (std::erase(room.info.users, user) > 0) announce(room, wire::op::kUserLeft, user);
    announce(room, wire::op::kRoomDestroyed, user);
    referee_.forfeited(id, user);
    tellResults();
    // An expiry left behind would later make removeExpiredRooms erase a room that no longer
    // exists.
    expiries_.erase(id);
    RoomInfo info = room.info;
    erase(id);
    return info;
}

RoomInfo RoomDirectory::describe(const std::string& user, const std::string& id) {
    const Room& room = roomAt(id);
    require(belongsTo(user, room) || room.subscribers.contains(user), Unauthorized, "not a user of that room");
    return room.info;
}

void RoomDirectory::chat(const std::string& user, const std::string& to, const std::string& text) {
    require(text.size() <= kMaxChatBytes, BadRequest, "the message is too long");
    const std::string room = sharedRoom(user, to);
    // Without a shared room the text goes to the referee alone and is not delivered to the other
    // user.
    if (room.empty()) {
        // The opponent has gone from the room, but the one who stays plays on, and its race is judged by what it sends.
        const std::string race = referee_.raceBetween(user, to);
        require(!race.empty(), Unauthorized, "private chat goes only between the users of one room");
        referee_.relayed(race, user, text);
        tellResults();
        return;
    }
    // The chat is delivered before any result it brings about, so the opponent gets them in that
    // order.
    referee_.relayed(room, user, text);
    tell(to, wire::encode({{"op", wire::op::kChatReceived}, {"user", user}, {"text", text}}));
    tellResults();
}

// Ids are sorted, so if the two share several rooms the oldest is found.
std::string RoomDirectory::sharedRoom(const std::string& user, const std::string& other) const {
    for (const std::string& id : users_.at(user).rooms) {
        const auto room = rooms_.find(id);
        if (room != rooms_.end() && room->second.joinedBy(user) && room->second.joinedBy(other)) return id;
    }
    return {};
}

void RoomDirectory::decideLateRaces() {
    referee_.decideLateRaces();
    tellResults();
}

std::vector<RaceResult> RoomDirectory::owedTo(const std::string& device) const {
    return referee_.owed.owedTo(device);
}

// Noted by device, as owedTo asks, so it holds when the device comes back under another name.
void RoomDirectory::resultHeard(const std::string& user, const std::string& room) {
    referee_.owed.heard(users_.at(user).device, room);
}

void RoomDirectory::tellResults() {
    for (RaceReferee::Told& told : referee_.takeDecided()) {
        // The name alone is not enough, because another device may have taken it since. If the
        // device is not connected under any name, nothing is sent here.
        const auto found = users_.find(told.user);
        // A device that has come back under another name still hears its result.
        if (found != users_.end() && found->second.device == told.device) {
            tell(told.user, wire::encode(told.result));
        } else if (const auto now = userOfDevice_.find(told.device); now != userOfDevice_.end()) {
            tell(now->second, wire::encode(told.result));
        }
    }
}

void RoomDirectory::removeExpiredRooms() {
    std::erase_if(expiries_, [&](const auto& expiry) {
        // A deadline equal to now is due. erase leaves expiries_ alone, as it must while that map
        // is being walked.
        const bool due = expiry.second <= config_.steadyNow();
        if (due) erase(expiry.first);
        return due;
    });
}

// The id must exist, since an empty node has no mapped value. The host entry goes only if it still
// names this room, because the device may have made a newer one. Users' lists keep the id until
// link prunes it.
void RoomDirectory::erase(const std::string& id) {
    const auto gone = rooms_.extract(id);
    const auto hosted = roomHostedBy_.find(gone.mapped().makerDevice);
    if (hosted != roomHostedBy_.end() && hosted->second == id) roomHostedBy_.erase(hosted);
}

// The reference lasts until the room is erased, so callers copy what they return before that.
Room& RoomDirectory::roomAt(const std::string& id) {
    const auto found = rooms_.find(id);
    require(found != rooms_.end(), NotFound, "no such room");
    found->second.tidy(config_.steadyNow());
    return found->second;
}

bool RoomDirectory::belongsTo(const std::string& user, const Room& room) const {
    return room.joinedBy(user) || room.creator == user || room.holdsSeat(user, config_.steadyNow());
}

// Stale rooms are dropped before counting, so only rooms that still know the user use up the
// limit. With four such rooms a fifth is refused, but linking one of the four again passes.
// Callers link before they change the room, so a refusal leaves it as it was.
void RoomDirectory::link(const std::string& user, const std::string& id) {
    std::set<std::string>& rooms = users_.at(user).rooms;
    std::erase_if(rooms, [&](const std::string& each) {
        const auto found = rooms_.find(each);
        if (found == rooms_.end()) return true;
        const Room& room = found->second;
        return !belongsTo(user, room) && !room.subscribers.contains(user) && !room.heldSeats.contains(user);
    });
    require(rooms.contains(id) || rooms.size() < kMaxRoomsPerUser, Full, "the user is in too many rooms");
    rooms.insert(id);
}

// The notice carries the room as it is now, so callers change it first. Someone just taken out of
// users hears it only as a subscriber.
void RoomDirectory::announce(const Room& room, const char* notice, const std::string& user) {
    const std::string message = wire::encode({{"op", notice}, {"room", room.info}, {"user", user}});
    for (const std::string& listener : room.audience()) tell(listener, message);
}

bool RoomDirectory::holdsRaces() const {
    return roomsInRace() > 0;
}

std::size_t RoomDirectory::roomsInRace() const {
    return static_cast<std::size_t>(std::ranges::count_if(rooms_, [](const auto& entry) {
        const wire::RoomInfo& info = entry.second.info;
        // With maxUsers 2, one user waiting in a room that was never full counts, and so do two
        // playing, but one left behind after the room was full does not.
        return !info.users.empty() && !(entry.second.wasFull && std::ssize(info.users) < info.maxUsers);
    }));
}

}  // namespace quorbly::backend
