/*
 * Exchanges JSON messages with the game server over one channel, and turns what comes back into
 * notices that wait until dispatch hands them to the listener. The room, chat and time calls all
 * go through request, which sends the message, holds it in waiting_ or answers NotConnected
 * itself. A new channel first needs the device's credential and then a connect message, whose
 * answer brings the user, the session and any race results. After a working connection breaks,
 * dispatch also drives the new tries, so it has to be called regularly.
 */
#include "platform/services/hosted/game_server.h"

#include "platform/services/transport/untrusted_server.h"
#include "platform/services/wire/json_text.h"

namespace quorbly {
namespace {

using wire::Json;
using Listener = GameServerListener;
namespace op = wire::op;

// Answers to this client's own requests, which carry a result. A new kind of room answer needs
// only a row here.
constexpr std::pair<std::string_view, void (Listener::*)(RoomResult, const RoomInfo&)> kRoomAnswers[] = {
    {op::kCreate, &Listener::onCreateRoomDone},       {op::kUpdate, &Listener::onUpdatePropertyDone},
    {op::kSubscribe, &Listener::onSubscribeRoomDone}, {op::kUnsubscribe, &Listener::onUnSubscribeRoomDone},
    {op::kJoin, &Listener::onJoinRoomDone},           {op::kLeave, &Listener::onLeaveRoomDone},
    {op::kDelete, &Listener::onDeleteRoomDone},       {op::kInfo, &Listener::onGetLiveRoomInfoDone},
};

// News of what happened in a room, passed on with the user it concerns instead of a result.
constexpr std::pair<std::string_view, void (Listener::*)(const RoomInfo&, const std::string&)> kRoomNotices[] = {
    {op::kUserJoined, &Listener::onUserJoinedRoom},
    {op::kUserLeft, &Listener::onUserLeftRoom},
    {op::kPropertiesChanged, &Listener::onUserChangeRoomProperty},
    {op::kRoomDestroyed, &Listener::onRoomDestroyed},
};

/// A server that shows a certificate that is not trusted is told apart from one that cannot be reached.
RoomResult resultOfFailure(std::string_view error) {
    return isUntrustedServer(error) ? RoomResult::UntrustedServer : RoomResult::ConnectionLost;
}

/// The listener's call for a message; empty when there is none.
std::function<void(Listener&)> callFor(std::string_view name, RoomResult result, const Json& message) {
    // A message without a room gives an empty one. The values are copied into the call, which runs
    // in a later dispatch when the message is gone.
    const auto room = message.value("room", RoomInfo{});
    const std::string user = wire::textAt(message, "user");
    for (const auto& entry : kRoomAnswers) {
        if (name == entry.first) return [=](Listener& to) { (to.*entry.second)(result, room); };
    }
    for (const auto& entry : kRoomNotices) {
        if (name == entry.first) return [=](Listener& to) { (to.*entry.second)(room, user); };
    }
    if (name == op::kFindByUsers || name == op::kFindByProperties) {
        const auto rooms = message.value("rooms", std::vector<RoomInfo>{});
        return [=](Listener& to) { to.onGetMatchedRoomsDone(result, rooms); };
    }
    if (name == op::kChat) return [=](Listener& to) { to.onSendPrivateChatDone(result); };
    if (name == op::kChatReceived) {
        return [user, text = wire::textAt(message, "text")](Listener& to) { to.onPrivateChatReceived(user, text); };
    }
    // An empty function tells route to drop a message of an unknown kind.
    return {};
}

std::optional<UtcTime> timeOf(const Json& message) {
    // Takes UtcTime to tick in microseconds: the conversion multiplies by 1000, and a larger count
    // would overflow.
    constexpr std::int64_t kLatestMs = UtcTime::max().time_since_epoch().count() / 1000;
    const auto found = message.find("unixMs");
    // Refuses negative numbers, fractions and text as well as a missing field.
    if (found == message.end() || !found->is_number_unsigned()) return std::nullopt;
    if (found->get<std::uint64_t>() > kLatestMs) return std::nullopt;
    return UtcTime{std::chrono::milliseconds(found->get<std::int64_t>())};
}

}  // namespace

void GameServer::setListener(GameServerListener* listener) {
    // What was queued for one listener is not delivered to the next.
    if (listener_.get() != listener) notices_.clear();
    listener_ = listener;
}

void GameServer::dispatch(std::chrono::duration<double> playTime) {
    if (recovering_) tryAgain(playTime);
    // The first sign goes out in the first dispatch after connecting, because close resets
    // lastSign_, and the rest follow at the interval.
    if (channel_ && connected_ && (!lastSign_ || playTime - *lastSign_ >= wire::kSignOfLifeInterval)) {
        lastSign_ = playTime;
        channel_->send(wire::encode({{"op", op::kAlive}}));
    }
    timeAnswers_.deliver();
    // The count is taken beforehand, so with three notices queued, a fourth that a handler adds
    // waits for the next dispatch. The check for an empty queue covers a handler that clears it,
    // as connect and disconnect do.
    for (std::size_t left = notices_.size(); left > 0 && !notices_.empty(); --left) {
        // Taken off the queue before the call, since the handler may change the queue.
        const Notice notice = std::move(notices_.front());
        notices_.pop_front();
        if (listener_) notice(*listener_);
    }
}

void GameServer::connect(const std::string& userName) {
    close();
    // With this unset, a failure is reported to the listener at once and not retried.
    recovering_ = false;
    notices_.clear();
    open(userName);
}

void GameServer::open(const std::string& userName) {
    auto onClosed = [this](const std::string& why) {
        // A channel that closes after connecting, or during a retry, leads to another try. One
        // that closes during a first connect is a failed connect.
        if (connected_ || recovering_) return onBroken();
        onConnectAnswer(resultOfFailure(why), {});
    };
    channel_ = channels_.open(url_, {{*this, [this](const std::string& text) { onMessage(text); }}, {*this, onClosed}});
    awaitingCredential_ = true;
    auto withCredential = [this, attempt = attempts_, userName](const Answer<std::string>& credential) {
        // close raises attempts_, so a credential that arrives after its channel was given up is
        // ignored. Otherwise it would be sent on a later channel, or on none.
        if (attempt != attempts_) return;
        if (!credential.ok()) return onConnectAnswer(resultOfFailure(credential.error), {});
        sendConnect(userName, credential.value);
    };
    device_.withCredential({*this, withCredential});
}

void GameServer::sendConnect(const std::string& userName, const std::string& credential) {
    // Kept so that an UnknownDevice answer can forget exactly the credential that was refused.
    credential_ = credential;
    Json fields = {{"op", op::kConnect},
                   {"user", userName},
                   {"apiKey", account_.apiKey},
                   {"secretKey", account_.secretKey},
                   {"credential", credential}};
    if (allowance_) fields["recoverySeconds"] = allowance_->count();
    if (recovering_) fields["resume"] = true;
    channel_->send(wire::encode(fields));
    awaitingCredential_ = false;
    // While the client connects again, what is asked waits for the server's answer, which says what became of the
    // seats.
    if (!recovering_) flushWaiting();
}

void GameServer::flushWaiting() {
    for (std::string& waiting : std::exchange(waiting_, {})) channel_->send(std::move(waiting));
}

void GameServer::onBroken() {
    // What was asked and not yet sent goes out on the next connection.
    std::vector<std::string> unsent = std::exchange(waiting_, {});
    // Read before close clears it.
    const bool wasConnected = connected_;
    close();
    waiting_ = std::move(unsent);
    recovering_ = true;
    // Only the loss of a working connection restarts the clock. A failed retry leaves it running,
    // so the allowance covers all the tries together.
    if (wasConnected) {
        brokeAt_.reset();
        lossReported_ = false;
    }
}

void GameServer::tryAgain(std::chrono::duration<double> playTime) {
    // onBroken has no play time at hand, so the break is dated by the first dispatch after it,
    // which also makes the first try.
    if (!brokeAt_) {
        brokeAt_ = playTime;
        nextTry_ = playTime;
    }
    const auto allowance = allowance_.value_or(wire::kRecoveryAllowance);
    // With an allowance of 20 seconds and a break dated 100, the loss is reported once, in the
    // first dispatch after 120. The tries go on after that.
    if (!lossReported_ && playTime - *brokeAt_ > allowance) {
        lossReported_ = true;
        queue([](Listener& to) { to.onConnectDone(RoomResult::ConnectionLost); });
    }
    // An existing channel means that a try is still under way. Otherwise tries start at least a
    // second apart.
    if (channel_ || playTime < nextTry_) return;
    nextTry_ = playTime + std::chrono::seconds(1);
    open(userName_);
}

void GameServer::disconnect() {
    // Leaves onDisconnectDone as the only notice that the listener still gets.
    notices_.clear();
    recovering_ = false;
    close();
    queue([](Listener& to) { to.onDisconnectDone(); });
}

void GameServer::getRoomsInRange(int minUsers, int maxUsers, const std::set<std::string>& passOver) {
    Json fields = {{"min", minUsers}, {"max", maxUsers}};
    if (!passOver.empty()) fields["passOver"] = passOver;
    request(op::kFindByUsers, std::move(fields));
}

void GameServer::getRoomsWithProperties(const RoomProperties& properties) {
    request(op::kFindByProperties, {{"properties", properties}});
}

void GameServer::createRoom(const std::string& name, const std::string& owner, int maxUsers,
                            const RoomProperties& properties, std::chrono::seconds cleanUp) {
    request(op::kCreate, {{"name", name},
                          {"owner", owner},
                          {"maxUsers", maxUsers},
                          {"properties", properties},
                          {"cleanUpSeconds", cleanUp.count()}});
}

void GameServer::updateRoomProperties(const std::string& roomId, const RoomProperties& properties,
                                      const std::vector<std::string>& remove) {
    request(op::kUpdate, {{"id", roomId}, {"properties", properties}, {"remove", remove}});
}

void GameServer::subscribeRoom(const std::string& roomId) {
    request(op::kSubscribe, {{"id", roomId}});
}

void GameServer::unsubscribeRoom(const std::string& roomId) {
    request(op::kUnsubscribe, {{"id", roomId}});
}

void GameServer::joinRoom(const std::string& roomId) {
    request(op::kJoin, {{"id", roomId}});
}

void GameServer::leaveRoom(const std::string& roomId) {
    request(op::kLeave, {{"id", roomId}});
}

void GameServer::deleteRoom(const std::string& roomId) {
    request(op::kDelete, {{"id", roomId}});
}

void GameServer::getLiveRoomInfo(const std::string& roomId) {
    request(op::kInfo, {{"id", roomId}});
}

void GameServer::sendPrivateChat(const std::string& user, const std::string& text) {
    request(op::kChat, {{"to", user}, {"text", text}});
}

void GameServer::resultHeard(const std::string& roomId) {
    request(op::kResultHeard, {{"room", roomId}});
}

void GameServer::getServerTime(Callback<std::optional<UtcTime>> onTime) {
    // Has to come before the request: without a channel, request answers on the spot, and that
    // answer goes to the first entry in this list.
    timeRequests_.push_back(std::move(onTime));
    request(op::kTime, Json::object());
}

void GameServer::request(const char* op, Json fields) {
    fields["op"] = op;
    // Tested before the channel, which is missing between two tries; the request would otherwise
    // be answered NotConnected instead of waiting.
    if (recovering_ && !connected_) return waiting_.push_back(wire::encode(fields));
    // Handled like a message from the server, so the listener hears of it in a later dispatch and
    // not inside its own call.
    if (!channel_) return route({{"op", op}, {"result", RoomResult::NotConnected}});
    if (awaitingCredential_) return waiting_.push_back(wire::encode(fields));
    channel_->send(wire::encode(fields));
}

void GameServer::onMessage(const std::string& text) {
    try {
        route(wire::decodeObject(text));
    } catch (const Json::exception&) {
        // An answer that cannot be read would leave its request waiting for ever.
        onConnectAnswer(RoomResult::ConnectionLost, {});
    }
}

void GameServer::route(const Json& message) {
    const auto name = message.at("op").get<std::string>();
    // A message that names no result counts as a success.
    const RoomResult result = message.value("result", RoomResult::Success);
    if (name == op::kConnect) return onConnectAnswer(result, message);
    if (name == op::kTime) return answerTime(timeOf(message));
    if (name == op::kRaceResult) {
        const auto result = message.get<wire::RaceResult>();
        return queue([result](Listener& to) { to.onRaceResult(result); });
    }
    if (Notice notice = callFor(name, result, message)) queue(std::move(notice));
}

void GameServer::onConnectAnswer(RoomResult result, const Json& message) {
    // A try that does not get through leaves the client trying.
    if (recovering_ && result == RoomResult::ConnectionLost) return onBroken();
    connected_ = result == RoomResult::Success;
    if (connected_ && recovering_) {
        recovering_ = false;
        message.at("user").get_to(userName_);
        message.at("session").get_to(sessionId_);
        undecided_ = message.value("undecided", std::set<std::string>{});
        // Held back until now, when the server has said what became of the session.
        flushWaiting();
        queueResults(message);
        // A resumed session and a new one are announced differently; in either case the missed
        // race results are queued first.
        if (message.value("resumed", false)) return queue([](Listener& to) { to.onConnectionResumed(); });
        return queue([](Listener& to) { to.onConnectDone(RoomResult::Success); });
    }
    if (connected_) {
        message.at("user").get_to(userName_);
        message.at("session").get_to(sessionId_);
        undecided_ = message.value("undecided", std::set<std::string>{});
    } else {
        recovering_ = false;
        // The server has lost its record of this device, which gets a new credential at its next connection.
        if (result == RoomResult::UnknownDevice) device_.forget(credential_);
        close();
        // A game that stood still for too long finds what it missed and the end of its connection together. It has
        // left its rooms by then, and whoever stayed has won by its leaving, so nothing that it missed may decide.
        notices_.clear();
    }
    // The results come first, so that a race that is neither decided nor undecided is known to be lost.
    if (connected_) queueResults(message);
    queue([result](Listener& to) { to.onConnectDone(result); });
}

void GameServer::queueResults(const Json& message) {
    for (const Json& each : message.value("raceResults", Json::array())) {
        const auto result = each.get<wire::RaceResult>();
        queue([result](Listener& to) { to.onRaceResult(result); });
    }
}

void GameServer::answerTime(std::optional<UtcTime> time) {
    // Time answers carry no id and are matched to requests by order. One that nobody waits for is
    // dropped.
    if (timeRequests_.empty()) return;
    // Posted and not called, so the callback runs in dispatch even when close gives the answer.
    timeAnswers_.post([onTime = std::move(timeRequests_.front()), time] { onTime(time); });
    timeRequests_.pop_front();
}

void GameServer::close() {
    // Disowns a credential still on its way. The rest returns the connection to its starting
    // state, and open time requests are answered with nothing so that none waits for ever.
    // recovering_ and the notices are left to the caller.
    ++attempts_;
    awaitingCredential_ = false;
    waiting_.clear();
    channel_.reset();
    connected_ = false;
    lastSign_.reset();
    while (!timeRequests_.empty()) answerTime(std::nullopt);
}

void GameServer::queue(Notice notice) {
    // Without a listener a notice is dropped, not kept for a later one.
    if (listener_) notices_.push_back(std::move(notice));
}

}  // namespace quorbly
