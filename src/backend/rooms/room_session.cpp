#include "backend/rooms/room_session.h"

#include <exception>
#include <memory>

#include "backend/access/secrets.h"
#include "backend/refusal.h"
#include "platform/services/wire/json_text.h"
#include "platform/services/wire/routes.h"

namespace quorbly::backend {
namespace {

using wire::Json;
using wire::RoomInfo;
using enum wire::RoomResult;
namespace op = wire::op;

constexpr int kLargestNumber = 600;
constexpr std::size_t kSessionIdBytes = 8;
/// The allowance that a connection may ask for.
constexpr std::chrono::seconds kShortestAllowance{1};
constexpr std::chrono::seconds kLongestAllowance{60};

/// Every number of a request is a small count, of users or of seconds.
int countAt(const Json& request, const char* key) {
    const Json& value = request.at(key);
    require(value.is_number_integer() && value >= 0 && value <= kLargestNumber, BadRequest, "a number is out of range");
    return value;
}

wire::RoomProperties propertiesOf(const Json& request) {
    return request.at("properties");
}

/// Rooms that a search is not to offer again, because the client cannot use them.
std::set<std::string> passOverOf(const Json& request) {
    std::set<std::string> ids = request.value("passOver", std::set<std::string>{});
    require(ids.size() <= wire::kMostPassedOver, BadRequest, "too many rooms to pass over");
    return ids;
}

/// Refuses a credential that the server does not know.
Caller authenticate(Identities& identities, const std::string& credential) {
    try {
        return identities.authenticate(credential);
    } catch (const Refusal&) {
        throw RoomRefusal(UnknownDevice, "unknown device");
    }
}

/// The name is the device's from now on; refuses a name that another device owns.
void claim(Identities& identities, const Caller& caller, const std::string& name) {
    // A made-up name is the connection's alone, and is never asked for again.
    if (name.empty()) return;
    try {
        identities.claim(caller, name);
    } catch (const Refusal&) {
        throw RoomRefusal(NameTaken, "that name belongs to another player");
    }
}

}  // namespace

RoomSession::~RoomSession() {
    // The room goes first, so that no waiting search is sent to it. A connection that was ended, by the device's new
    // one or by its silence, has been released already.
    if (!user_.empty() && directory_.connectionClosed(user_, peer_)) matchmaker_.release(user_);
}

void RoomSession::receive(std::string_view message) {
    const Json request = message.size() <= wire::kMaxMessageBytes ? wire::decodeObject(message) : Json();
    const std::string name = wire::textAt(request, "op");
    answer(name, [&] {
        require(user_.empty() || directory_.hears(user_, peer_), NotConnected, "the connection has ended");
        return perform(name, request);
    });
}

void RoomSession::answer(const std::string& op, const std::function<Json()>& perform) {
    try {
        Json answer = perform();
        if (answer.is_null()) return;
        answer["op"] = op;
        answer["result"] = Success;
        peer_.deliver(wire::encode(answer));
    } catch (const RoomRefusal& refusal) {
        refuse(op, refusal);
    } catch (const Json::exception&) {
        refuse(op, {BadRequest, "malformed request"});
    }
}

void RoomSession::refuse(const std::string& op, const RoomRefusal& refusal) {
    peer_.deliver(wire::encode(refusal.answerTo(op)));
    if (user_.empty()) peer_.hangUp();
}

Json RoomSession::perform(const std::string& op, const Json& request) {
    if (op == op::kConnect) return connect(request);
    require(!user_.empty(), NotConnected, "connect first");
    if (op == op::kAlive) return nullptr;
    if (op == op::kResultHeard) {
        directory_.resultHeard(user_, request.at("room"));
        return nullptr;
    }
    if (op == op::kTime) return {{"unixMs", config_.now().time_since_epoch().count()}};
    if (op == op::kChat) {
        directory_.chat(user_, request.at("to"), request.at("text"));
        return Json::object();
    }
    if (op == op::kFindByUsers) {
        matchmaker_.search(user_, countAt(request, "min"), countAt(request, "max"), passOverOf(request));
        return nullptr;
    }
    if (op == op::kFindByProperties) {
        const wire::RoomProperties wanted = propertiesOf(request);
        auto matches = [&](const RoomInfo& room) { return std::ranges::includes(room.properties, wanted); };
        return {{"rooms", directory_.offer(user_, matches)}};
    }
    const RoomInfo room = performOnRoom(op, request);
    if (op == op::kJoin) matchmaker_.release(user_);
    return {{"room", room}};
}

Json RoomSession::connect(const Json& request) {
    require(user_.empty(), BadRequest, "already connected");
    // A game that is refused tries again until its bot wait is over, and then races the bot.
    require(matchmaker_.takesPlayers(), Full, "the server is stopping");
    require(passesKey(wire::textAt(request, "apiKey"), config_.gameServerApiKey) &&
                passesKey(wire::textAt(request, "secretKey"), config_.gameServerSecretKey),
            Unauthorized, "wrong keys");
    const std::string name = request.at("user");
    checkName(name);
    std::chrono::seconds allowance = wire::kRecoveryAllowance;
    if (request.contains("recoverySeconds")) {
        allowance = std::clamp(std::chrono::seconds(countAt(request, "recoverySeconds")), kShortestAllowance,
                               kLongestAllowance);
    }
    const auto caller = std::make_shared<Caller>();
    const bool asksToResume = request.value("resume", false);
    onStorage([&identities = identities_, caller,
               credential = wire::textAt(request, "credential")] { *caller = authenticate(identities, credential); },
              [=, this] {
                  // The name becomes the device's only once nothing else stands in the way of its connection. A game
                  // that comes back to its seats asks again for the name that it was given, which may have been made
                  // up.
                  const bool resume = asksToResume && directory_.isUserOf(name, caller->device);
                  directory_.admit(name, caller->device);
                  onStorage(
                      [&identities = identities_, caller, name, resume] {
                          if (!resume) claim(identities, *caller, name);
                      },
                      [=, this] {
                          require(matchmaker_.takesPlayers(), Full, "the server is stopping");
                          const RoomDirectory::Connection connection =
                              directory_.connect(name, peer_, caller->device, allowance, resume);
                          if (!connection.replaced.empty()) matchmaker_.release(connection.replaced);
                          user_ = connection.user;
                          return Json{{"user", user_},
                                      {"session", randomHex(kSessionIdBytes)},
                                      {"resumed", connection.resumed},
                                      {"raceResults", directory_.owedTo(caller->device)},
                                      {"undecided", directory_.undecidedFor(caller->device)}};
                      });
                  return Json();
              });
    return nullptr;
}

void RoomSession::onStorage(std::function<void()> job, std::function<Json()> then) {
    // The peer runs `then` only while this session lives.
    auto refusal = std::make_shared<std::exception_ptr>();
    peer_.offload(
        [job = std::move(job), refusal] {
            try {
                job();
            } catch (const RoomRefusal&) {
                *refusal = std::current_exception();
            }
        },
        [this, then = std::move(then), refusal] {
            answer(op::kConnect, [&] {
                if (*refusal) std::rethrow_exception(*refusal);
                return then();
            });
        });
}

RoomInfo RoomSession::performOnRoom(const std::string& op, const Json& request) {
    if (op == op::kCreate) {
        const RoomInfo room{.name = request.at("name"),
                            .owner = request.at("owner"),
                            .maxUsers = countAt(request, "maxUsers"),
                            .properties = propertiesOf(request)};
        return directory_.create(user_, room, std::chrono::seconds(countAt(request, "cleanUpSeconds")));
    }
    const std::string id = request.at("id");
    if (op == op::kUpdate) return directory_.update(user_, id, propertiesOf(request), request.at("remove"));
    if (op == op::kSubscribe) return directory_.subscribe(user_, id);
    if (op == op::kUnsubscribe) return directory_.unsubscribe(user_, id);
    if (op == op::kJoin) return directory_.join(user_, id);
    if (op == op::kLeave) return directory_.leave(user_, id);
    if (op == op::kDelete) return directory_.destroy(user_, id);
    require(op == op::kInfo, BadRequest, "no such operation");
    return directory_.describe(user_, id);
}

}  // namespace quorbly::backend
