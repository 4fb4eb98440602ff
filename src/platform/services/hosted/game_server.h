// The client of the real-time game server: rooms, matchmaking, private chat and the server's time.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/core/clock.h"
#include "platform/services/hosted/device_session.h"
#include "platform/services/hosted/game_server_listener.h"
#include "platform/services/transport/channel.h"
#include "platform/services/transport/mailbox.h"

namespace quorbly {

/// Answers and notices wait in a queue until `dispatch`. A request made with no connection is answered `NotConnected`.
/// When the connection is refused, what was not yet dispatched is dropped. When a working one breaks, the client
/// connects again, once a second, until it gets through or `disconnect`; what is asked meanwhile goes out then.
///
/// The connection proves the device's credential, and the server lets a device connect only under a name that no
/// other device has used. A user who sits in a room and whose game does not dispatch for longer than the recovery
/// allowance has left: the server ends the connection.
class GameServer : public Tracked {
public:
    struct Account {
        std::string apiKey;
        std::string secretKey;
    };

    GameServer(ChannelTransport& channels, std::string url, Account account, DeviceSession& device)
        : channels_(channels), url_(std::move(url)), account_(std::move(account)), device_(device) {}

    /// Null unregisters. What was queued for another listener is dropped.
    void setListener(GameServerListener* listener);
    /// Calls the listener with what has arrived, and tells the server now and then that the game still plays. The
    /// game calls it once a frame from its main loop, and never from anywhere that runs while the game is stopped.
    /// `playTime` is a steady time of the game's own, such as the engine's, so that setting the device's clock does not
    /// silence it.
    void dispatch(std::chrono::duration<double> playTime);

    /// Takes effect at the next connection. The server keeps it within its own bounds, and has one of its own.
    void setRecoveryAllowance(std::chrono::seconds allowance) { allowance_ = allowance; }
    /// Replaces any earlier connection. The server gives a user with an empty name a unique one.
    void connect(const std::string& userName);
    /// Leaves every room. What was already sent still goes out; what was not yet dispatched is dropped.
    void disconnect();
    [[nodiscard]] bool connected() const { return connected_; }
    /// As the server gave them at the last successful connection.
    [[nodiscard]] const std::string& userName() const { return userName_; }
    [[nodiscard]] const std::string& sessionId() const { return sessionId_; }
    /// The rooms whose races the server was still to decide at the last successful connection.
    [[nodiscard]] const std::set<std::string>& undecidedRaces() const { return undecided_; }

    /// Both searches answer only rooms with a free seat, and hold the first room's seat for this user for a few
    /// seconds. Of users who search by count at the same moment, one is told to host and the next gets that room.
    /// The rooms in `passOver` are not offered, and count as none when the server decides who is to host.
    void getRoomsInRange(int minUsers, int maxUsers, const std::set<std::string>& passOver = {});
    void getRoomsWithProperties(const RoomProperties& properties);
    /// The room goes `cleanUp` after the last user has left it.
    void createRoom(const std::string& name, const std::string& owner, int maxUsers, const RoomProperties& properties,
                    std::chrono::seconds cleanUp = {});
    void updateRoomProperties(const std::string& roomId, const RoomProperties& properties,
                              const std::vector<std::string>& remove = {});
    void subscribeRoom(const std::string& roomId);
    void unsubscribeRoom(const std::string& roomId);
    void joinRoom(const std::string& roomId);
    void leaveRoom(const std::string& roomId);
    void deleteRoom(const std::string& roomId);
    void getLiveRoomInfo(const std::string& roomId);
    void sendPrivateChat(const std::string& user, const std::string& text);
    /// The game has recorded that race's result, which the server then stops sending.
    void resultHeard(const std::string& roomId);

    /// Answers from `dispatch`, in the order asked; with nothing when there is no connection.
    void getServerTime(Callback<std::optional<UtcTime>> onTime);

private:
    using Notice = std::function<void(GameServerListener&)>;

    /// Then what was asked while the credential was awaited.
    void sendConnect(const std::string& userName, const std::string& credential);
    void open(const std::string& userName);
    /// A working connection has broken.
    void onBroken();
    void tryAgain(std::chrono::duration<double> playTime);
    void flushWaiting();
    void queueResults(const nlohmann::json& message);
    void request(const char* op, nlohmann::json fields);
    void onMessage(const std::string& text);
    void route(const nlohmann::json& message);
    void onConnectAnswer(RoomResult result, const nlohmann::json& message);
    void answerTime(std::optional<UtcTime> time);
    void close();
    void queue(Notice notice);

    ChannelTransport& channels_;
    std::string url_;
    Account account_;
    DeviceSession& device_;
    std::optional<std::chrono::seconds> allowance_;
    /// Tells a credential that arrives from the connection that asked for it.
    std::uint64_t attempts_ = 0;
    bool awaitingCredential_ = false;
    std::vector<std::string> waiting_;
    std::string credential_;
    /// Of the last sign of life on this connection; none before the first.
    std::optional<std::chrono::duration<double>> lastSign_;
    std::unique_ptr<Channel> channel_;
    Ref<GameServerListener> listener_;
    std::deque<Notice> notices_;
    std::deque<Callback<std::optional<UtcTime>>> timeRequests_;
    Mailbox timeAnswers_;
    bool connected_ = false;
    /// Since a working connection broke, and until a new one is made.
    bool recovering_ = false;
    bool lossReported_ = false;
    std::optional<std::chrono::duration<double>> brokeAt_;
    std::chrono::duration<double> nextTry_{};
    std::string userName_;
    std::string sessionId_;
    std::set<std::string> undecided_;
};

}  // namespace quorbly
