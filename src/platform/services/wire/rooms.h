// The messages of the game server. Each is a JSON object whose "op" names it; a request is answered by one message of
// the same "op" with a "result".
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace quorbly::wire {

enum class RoomResult {
    Success = 0,
    Unauthorized = 1,
    NotFound = 2,
    NameTaken = 3,
    BadRequest = 4,
    NotConnected = 5,
    Full = 6,
    UnknownDevice = 7,     ///< The server does not know the credential, which the client then drops.
    ConnectionLost = 9,    ///< The server could not be reached, or the connection broke.
    UntrustedServer = 10,  ///< The server's certificate is not trusted. Like `ConnectionLost`, only a client says it.
};

using RoomProperties = std::map<std::string, std::string>;

/// How often a game that plays says so with `alive`.
inline constexpr std::chrono::seconds kSignOfLifeInterval{2};
/// How long a user who sits in a room may say nothing before it has left, unless its connection asks for another.
inline constexpr std::chrono::seconds kRecoveryAllowance{10};
/// The most rooms that one search may ask to pass over.
inline constexpr std::size_t kMostPassedOver = 64;

struct RoomInfo {
    std::string id;
    std::string name;
    std::string owner;
    int maxUsers = 0;
    std::vector<std::string> users;  ///< In the order in which they joined.
    RoomProperties properties;
};

/// What the server decided about one race, as the receiver is told it.
struct RaceResult {
    std::string room;
    bool won = false;
    std::string winner;  ///< Empty when nobody won.
    std::map<std::string, int> scores;
};

template <class Json>
void from_json(const Json& json, RaceResult& result) {
    json.at("room").get_to(result.room);
    result.won = json.at("outcome") == "Won";
    json.at("winner").get_to(result.winner);
    json.at("scores").get_to(result.scores);
}

template <class Json>
void to_json(Json& json, const RoomInfo& room) {
    json = {{"id", room.id},       {"name", room.name},         {"owner", room.owner},
            {"users", room.users}, {"maxUsers", room.maxUsers}, {"properties", room.properties}};
}

template <class Json>
void from_json(const Json& json, RoomInfo& room) {
    json.at("id").get_to(room.id);
    json.at("name").get_to(room.name);
    json.at("owner").get_to(room.owner);
    json.at("maxUsers").get_to(room.maxUsers);
    json.at("users").get_to(room.users);
    json.at("properties").get_to(room.properties);
}

namespace op {

// Requests, with their fields and, after the arrow, those of a successful answer.
// connect: user, apiKey, secretKey, credential (the device's), optionally recoverySeconds and resume -> user, session,
// resumed, raceResults, undecided (rooms). With resume, a device whose connection was lost within its allowance takes
// its seats back under the same name; raceResults are the races that the server has decided and the device has not
// confirmed; undecided are those that it is still to decide. A race in neither is one that the server has lost, as by a
// restart.
inline constexpr char kConnect[] = "connect";
inline constexpr char kAlive[] = "alive";                        // has no answer: the game is still playing
inline constexpr char kTime[] = "time";                          // -> unixMs
inline constexpr char kFindByUsers[] = "findByUsers";            // min, max, optionally passOver (ids) -> rooms
inline constexpr char kFindByProperties[] = "findByProperties";  // properties -> rooms
inline constexpr char kCreate[] = "create";            // name, owner, maxUsers, properties, cleanUpSeconds -> room
inline constexpr char kUpdate[] = "update";            // id, properties, remove -> room
inline constexpr char kSubscribe[] = "subscribe";      // id -> room
inline constexpr char kUnsubscribe[] = "unsubscribe";  // id -> room
inline constexpr char kJoin[] = "join";                // id -> room
inline constexpr char kLeave[] = "leave";              // id -> room
inline constexpr char kDelete[] = "delete";            // id -> room
inline constexpr char kInfo[] = "info";                // id -> room
inline constexpr char kChat[] = "chat";                // to, text
inline constexpr char kResultHeard[] = "resultHeard";  // room: has no answer; the server forgets that result

// Notices.
inline constexpr char kUserJoined[] = "userJoined";                // room, user
inline constexpr char kUserLeft[] = "userLeft";                    // room, user
inline constexpr char kPropertiesChanged[] = "propertiesChanged";  // room, user
inline constexpr char kRoomDestroyed[] = "roomDestroyed";          // room, user
inline constexpr char kChatReceived[] = "chatReceived";            // user, text
/// The server's decision of a race: room, outcome ("Won" or "Lose", the receiver's), winner (empty when nobody won) and
/// scores (by name). It comes again at each connection until the device says that it has heard it.
inline constexpr char kRaceResult[] = "raceResult";

}  // namespace op
}  // namespace quorbly::wire
