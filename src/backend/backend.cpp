/*
 * Routes requests to the services and turns their results into responses. `handle` cuts the query
 * off the target, `get` or `post` strips known prefixes until a bare name is left, and refusals
 * come back as exceptions that `handle` turns into error responses. The services live in one
 * `Services` object, built around a common config and database. `tick` must be called regularly,
 * since dropping silent users, matchmaking, delivering stored push messages and logging counted
 * refusals happen there.
 */
#include "backend/backend.h"

#include <fmt/format.h>

#include "backend/access/address_network.h"
#include "backend/access/registration_limit.h"
#include "backend/access/secrets.h"
#include "backend/content/content.h"
#include "backend/dictionary/dictionary.h"
#include "backend/push/push_service.h"
#include "backend/records/leaderboard.h"
#include "backend/records/record_service.h"
#include "backend/refusal.h"
#include "backend/rooms/room_session.h"
#include "platform/services/wire/json_text.h"

namespace quorbly::backend {
namespace {

using wire::Json;
using wire::Request;
using wire::Response;

constexpr std::size_t kGuestIdBytes = 5;

// Leaves `text` untouched when the prefix is missing, so callers can try one prefix after another
// on the same view.
bool dropPrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found) text.remove_prefix(prefix.size());
    return found;
}

std::string_view pathOf(const Request& request) {
    // Without a '?', `find` gives `npos` and the whole target is kept. The view points into the
    // request, which must outlive it.
    return std::string_view(request.target).substr(0, request.target.find('?'));
}

std::string_view headerOf(const Request& request, const char* name) {
    const auto found = request.headers.find(name);
    return found == request.headers.end() ? std::string_view() : found->second;
}

std::string_view bearerOf(const Request& request) {
    std::string_view value = headerOf(request, wire::kAuthorizationHeader);
    // A missing header and another scheme both give an empty view, so callers treat them alike.
    return dropPrefix(value, wire::kBearerPrefix) ? value : std::string_view();
}

Json bodyOf(const Request& request) {
    Json body = wire::decodeObject(request.body);
    // The handlers fetch fields with `at`, which needs an object.
    require(body.is_object(), wire::kBadRequest, "the body is not a JSON object");
    return body;
}

Response jsonResponse(const Json& value) {
    return {.body = wire::encode(value)};
}

Response errorResponse(wire::Status status, const char* reason) {
    return {status, wire::encode({{"error", reason}})};
}

}  // namespace

// The order of the members matters: they are built from top to bottom, and many take a reference
// to one declared above them, such as `identities` to `database`.
struct Backend::Services {
    explicit Services(Config given) : config(std::move(given)) {}

    Config config;
    ContentFiles content{config.contentFolder};
    Database database{config.databaseFile};
    Identities identities{database};
    RefusalLog refusals{config};
    RegistrationLimit registrations{config, refusals};
    RecordStore store{database};
    RecordService records{store, identities};
    Leaderboard leaderboard{store};
    PushService push{config, database, identities};
    RacePuzzles racePuzzles{config.contentFolder};
    RoomDirectory rooms{config, racePuzzles};
    Matchmaker matchmaker{config, rooms, racePuzzles};

    Response get(std::string_view path, const Request& request) {
        if (path == wire::kSettingsPath) return {.body = remoteSettings(config.settingsFile)};
        if (dropPrefix(path, wire::kContentPath)) return content.get(path, request.origin);
        if (dropPrefix(path, wire::kDictionaryPath)) return definitions(path, request);
        // From here `path` is the bare function name, without its prefix.
        require(dropPrefix(path, wire::kFunctionsPath), wire::kNotFound, "no such path");
        if (path == "GenerateUserId") return generateUserId(identities.authenticate(bearerOf(request)));
        require(path == "GetRewardDistributionList", wire::kNotFound, "no such function");
        return jsonResponse(Leaderboard::prizeTable());
    }

    // Registration and push come first because they need no device credential: a new device has
    // none yet, and push checks the operator's token. Everything below acts for a known `Caller`,
    // and a bad credential is refused before the body is parsed.
    Response post(std::string_view path, const Request& request) {
        if (path == wire::kDevicesPath) {
            registrations.admit(request.address);
            return jsonResponse({{"credential", identities.registerDevice()}});
        }
        if (path == wire::kSendPushPath) return sendPush(request);

        const Caller caller = identities.authenticate(bearerOf(request));
        const Json body = bodyOf(request);
        if (path == wire::kSignInPath) {
            return jsonResponse({{"userId", identities.signIn(caller, body.at("token").get<std::string>())}});
        }
        if (path == wire::kSignOutPath) {
            identities.signOut(caller);
            return jsonResponse(Json::object());
        }
        // Settling comes before all record and rank requests, so each of them works on settled
        // scores.
        leaderboard.settle(config.now());
        if (path == wire::kReadRecordPath) return records.read(caller, body);
        if (path == wire::kWriteRecordPath) return records.write(caller, body);
        if (path == wire::kRecordRangePath) return records.range(body);
        require(dropPrefix(path, wire::kFunctionsPath), wire::kNotFound, "no such path");
        return jsonResponse(leaderboardFunction(path, body));
    }

    // A missing field makes `at` throw, which `handle` answers as a bad request.
    Json leaderboardFunction(std::string_view name, const Json& body) {
        if (name == "GetMyRank") return leaderboard.rankOf(body.at("myscore"));
        if (name == "GetFriendsLBScore") return leaderboard.scoresOfFriends(body.at("ids"));
        require(name == "GetLBRewards", wire::kNotFound, "no such function");
        return leaderboard.rewardOf(body.at("userId"));
    }

    /// Opponents see a guest id, so it is its device's before anybody could write a record under it.
    Response generateUserId(const Caller& caller) {
        // Five bytes give ten hex digits. The reply holds only these, while the claim is made
        // under the id with "Guest_" in front. `claim` throws if another player has the id, so it
        // is never given out twice to different owners.
        const std::string id = randomHex(kGuestIdBytes);
        identities.claim(caller, "Guest_" + id);
        return {.body = id, .contentType = "text/plain"};
    }

    Response sendPush(const Request& request) {
        // An unset token closes this path to everyone, whereas an unset dictionary key opens
        // `definitions` through `passesKey`.
        require(!config.operatorToken.empty() && sameSecret(bearerOf(request), config.operatorToken), wire::kForbidden,
                "sending a push message needs the operator's token");
        const Json body = bodyOf(request);
        // The channels' thread delivers it at its next tick.
        push.store(body.at("topic"), body.at("data"));
        return jsonResponse(Json::object());
    }

    /// `path` is "WORD/definitions".
    [[nodiscard]] Response definitions(std::string_view path, const Request& request) const {
        require(passesKey(headerOf(request, wire::kDictionaryKeyHeader), config.dictionaryKey), wire::kUnauthorized,
                "wrong dictionary key");
        // "cat/definitions" splits into "cat" and "/definitions". Without a slash the word takes
        // the whole path, the rest is empty and the next line refuses it.
        const std::string_view word = path.substr(0, path.find('/'));
        require(path.substr(word.size()) == "/definitions", wire::kNotFound, "no such path");
        // Starts as null, which also counts as empty, and becomes an array at the first
        // `push_back`.
        Json list;
        for (const Definition& each : define(config.dictionaryFolder, config.glossaryFile, std::string(word))) {
            list.push_back({{"word", each.word}, {"partOfSpeech", each.partOfSpeech}, {"text", each.text}});
        }
        require(!list.empty(), wire::kNotFound, "no such word");
        return jsonResponse(list);
    }
};

Backend::Backend(Config config) : services_(std::make_unique<Services>(std::move(config))) {}

// Defined here because `unique_ptr` needs the complete `Services` to destroy it.
Backend::~Backend() = default;

// Failures derived from `std::exception` become responses. The specific handlers must stand before
// the general one, which would otherwise report a client's mistake as a server failure.
Response Backend::handle(const Request& request) {
    const std::string_view path = pathOf(request);
    try {
        // Checked before anything parses the body; one of exactly `kMaxBodyBytes` still passes.
        require(request.body.size() <= wire::kMaxBodyBytes, wire::kTooLarge, "the body is too large");
        if (request.method == "GET") return services_->get(path, request);
        require(request.method == "POST", wire::kBadRequest, "only GET and POST are served");
        return services_->post(path, request);
    } catch (const Refusal& refusal) {
        return errorResponse(refusal.status, refusal.what());
    } catch (const Json::exception&) {
        return errorResponse(wire::kBadRequest, "a field is missing or of the wrong type");
    } catch (const std::exception& failure) {
        const std::string from = request.address.empty() ? "" : " from " + request.address;
        // The details go to the log only; the client gets a fixed text.
        services_->config.logError(fmt::format("{} {}{} failed: {}", request.method, path, from, failure.what()));
        return errorResponse(wire::kServerError, "the server failed");
    }
}

// Mirrors the routing in `get` and must change with it. Only the settings, content and the prize
// table give false; unknown paths and all other methods give true.
bool Backend::waitsOnStorage(const Request& request) const {
    std::string_view path = pathOf(request);
    if (request.method != "GET") return true;
    if (path == wire::kSettingsPath || path.starts_with(wire::kContentPath)) return false;
    return !dropPrefix(path, wire::kFunctionsPath) || path != "GetRewardDistributionList";
}

// Returns null for a path that is no channel, which the caller has to handle.
std::unique_ptr<wire::Conversation> Backend::open(std::string_view path, wire::Peer& peer) {
    if (path == wire::kPushChannelPath) return services_->push.open(peer);
    if (path != wire::kRoomsChannelPath) return nullptr;
    return std::make_unique<RoomSession>(services_->config, services_->identities, services_->rooms,
                                         services_->matchmaker, peer);
}

void Backend::tick() {
    // Users dropped from the rooms leave the matchmaker too, before `serve` runs below.
    for (const std::string& user : services_->rooms.dropSilentUsers()) services_->matchmaker.release(user);
    services_->rooms.removeExpiredRooms();
    services_->rooms.decideLateRaces();
    services_->matchmaker.serve();
    services_->push.announce();
    services_->refusals.flush();
}

std::string Backend::networkOf(const std::string& address) const {
    // The qualified name is needed: a plain `networkOf` would find this method itself.
    return backend::networkOf(address, services_->config.ipv6PrefixBits);
}

void Backend::refusedConnection(const std::string& network) {
    // Expects a network as `networkOf` gives it, not a raw address. Refused registrations are
    // logged under the same key, so both kinds share one entry and its minute.
    services_->refusals.refused(network, "connections");
}

void Backend::stopTakingPlayers() {
    services_->matchmaker.stopTakingPlayers();
}

bool Backend::holdsRaces() const {
    return services_->rooms.holdsRaces();
}

std::size_t Backend::roomsInRace() const {
    return services_->rooms.roomsInRace();
}

void Backend::openDatabase() {
    // Settles first, so that the ranking below is made from settled scores.
    services_->leaderboard.settle(services_->config.now());
    // Orders the week's scores now, so that the first rank after a start is as quick as any.
    services_->leaderboard.rankOf(0);
}

// Sends straight through the push service, without the operator's token that the request of the
// same name demands.
void Backend::sendPush(const std::string& topic, const std::map<std::string, std::string>& data) {
    services_->push.send(topic, data);
}

// Writes directly to the store: there is no `Caller`, so ownership is not checked and nothing is
// claimed.
void Backend::putRecord(std::string_view path, const Json& value) {
    services_->store.put(RecordPath::parse(path), value);
}

}  // namespace quorbly::backend
