#include "backend/rooms/room_session.h"

#include "backend/access/secrets.h"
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

/// Every number of a request is a small count, of users or of seconds.
int countAt(const Json& request, const char* key) {
    const Json& value = request.at(key);
    require(value.is_number_integer() && value >= 0 && value <= kLargestNumber, BadRequest, "a number is out of range");
    return value;
}

wire::RoomProperties propertiesOf(const Json& request) {
    return request.at("properties");
}

}  // namespace

RoomSession::~RoomSession() {
    if (user_.empty()) return;
    // The room goes first, so that no waiting search is sent to it.
    directory_.disconnect(user_);
    matchmaker_.release(user_);
}

void RoomSession::receive(std::string_view message) {
    const Json request = message.size() <= wire::kMaxMessageBytes ? wire::decodeObject(message) : Json();
    const std::string name = wire::textAt(request, "op");
    try {
        Json answer = perform(name, request);
        if (answer.is_null()) return;
        answer["op"] = name;
        answer["result"] = Success;
        peer_.deliver(wire::encode(answer));
    } catch (const RoomRefusal& refusal) {
        refuse(name, refusal);
    } catch (const Json::exception&) {
        refuse(name, {BadRequest, "malformed request"});
    }
}

void RoomSession::refuse(const std::string& op, const RoomRefusal& refusal) {
    peer_.deliver(wire::encode(refusal.answerTo(op)));
    if (user_.empty()) peer_.hangUp();
}

Json RoomSession::perform(const std::string& op, const Json& request) {
    if (op == op::kConnect) return connect(request);
    require(!user_.empty(), NotConnected, "connect first");
    if (op == op::kTime) return {{"unixMs", config_.now().time_since_epoch().count()}};
    if (op == op::kChat) {
        directory_.chat(user_, request.at("to"), request.at("text"));
        return Json::object();
    }
    if (op == op::kFindByUsers) {
        matchmaker_.search(user_, countAt(request, "min"), countAt(request, "max"));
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
    require(passesKey(wire::textAt(request, "apiKey"), config_.gameServerApiKey) &&
                passesKey(wire::textAt(request, "secretKey"), config_.gameServerSecretKey),
            Unauthorized, "wrong keys");
    user_ = directory_.connect(request.at("user"), peer_);
    return {{"user", user_}, {"session", randomHex(kSessionIdBytes)}};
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
