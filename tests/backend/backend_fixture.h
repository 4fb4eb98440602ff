// Devices that share one backend: the embedded one, or a server once `serverAddress` is set.
#pragma once

#include <list>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "connection/backend_connection.h"
#include "platform/desktop/system/folders.h"
#include "platform/services/storage/encrypted_preference_store.h"
#include "platform/services/storage/memory_store.h"
#include "platform/services/wire/routes.h"

namespace quorbly {

using Json = nlohmann::json;
using namespace std::chrono_literals;

/// What a host writes into its room, as the game does; a search offers no room without them.
inline RoomProperties hostProperties() {
    return {{"p1tg", "0"}, {"p1gw", "0"}, {"pzid", "7"}};
}

/// The host's properties and these.
inline RoomProperties hostPropertiesAnd(RoomProperties added) {
    // `merge` takes over only the keys that `added` lacks, so a value given by the caller wins:
    // {{"pzid", "9"}} comes back with pzid "9" and gains p1tg and p1gw.
    added.merge(hostProperties());
    return added;
}

/// Looks for a match as the game does, and notes what it is told.
struct Player : GameServerListener {
    // The client is handed this object's own address, so a Player has to stay where it was built
    // for as long as callbacks may come.
    explicit Player(GameServer& client) : server(client) { server.setListener(this); }

    void onConnectDone(RoomResult result) override {
        connection = result;
        // With `searches` false the chain stops here, connected but in no room, and the test makes
        // the room calls itself.
        if (result == RoomResult::Success && searches) server.getRoomsInRange(1, 1);
    }
    void onGetMatchedRoomsDone(RoomResult, const std::vector<RoomInfo>& rooms) override {
        // The first of two players finds nothing and becomes the host. The second finds that room,
        // writes its name into it and enters. Both then go on through subscribe and join, each
        // step being started by the answer to the one before.
        if (rooms.empty()) return server.createRoom("race", server.userName(), 2, hostProperties());
        server.updateRoomProperties(rooms[0].id, {{"p2n", server.userName()}});
        server.subscribeRoom(rooms[0].id);
    }
    void onCreateRoomDone(RoomResult result, const RoomInfo& made) override {
        if (note(result)) server.subscribeRoom(made.id);
    }
    void onSubscribeRoomDone(RoomResult result, const RoomInfo& entered) override {
        if (note(result)) server.joinRoom(entered.id);
    }
    // This does not look at who joined. A notice of the second player's arrival makes the host
    // fetch the room again, which is how `room` comes to list both users.
    void onUserJoinedRoom(const RoomInfo& joined, const std::string&) override { server.getLiveRoomInfo(joined.id); }
    void onGetLiveRoomInfoDone(RoomResult result, const RoomInfo& live) override {
        if (note(result)) room = live;
    }
    void onUpdatePropertyDone(RoomResult result, const RoomInfo&) override { note(result); }
    void onJoinRoomDone(RoomResult result, const RoomInfo&) override { note(result); }
    void onDeleteRoomDone(RoomResult result, const RoomInfo&) override { note(result); }
    void onSendPrivateChatDone(RoomResult result) override { note(result); }
    void onUserLeftRoom(const RoomInfo&, const std::string& user) override { heard.push_back(user + " left"); }
    void onPrivateChatReceived(const std::string& sender, const std::string& text) override {
        heard.push_back(sender + ": " + text);
    }

    // The return value decides whether the chain goes on: a refusal is kept in `refusals` and the
    // next call is not made, so `room` keeps what it had.
    bool note(RoomResult result) {
        if (result != RoomResult::Success) refusals.push_back(result);
        return result == RoomResult::Success;
    }

    GameServer& server;
    bool searches = true;
    // Empty until the connect call is answered. A refused connection is found here and not in
    // `refusals`.
    std::optional<RoomResult> connection;
    RoomInfo room;
    std::vector<std::string> heard;
    std::vector<RoomResult> refusals;
};

struct TestDevice : Tracked {
    TestDevice(BackendConnection::Options options, const Clock& clock) : connection(std::move(options), clock) {}

    // The handlers are connected before the subscription is made, so nothing that it brings is
    // missed. Without this call `pushed` and `tokens` stay empty.
    void listenForPush() {
        hosted.push().messageReceived.connect(*this, [this](const PushData& data) { pushed.push_back(data); });
        hosted.push().tokenReceived.connect(*this, [this](const std::string& token) { tokens.push_back(token); });
        hosted.push().subscribe(wire::kEveryoneTopic);
    }

    // Members are built in this order and destroyed in reverse: `secrets` uses `store`, `hosted`
    // uses the three above it, and `player` uses the game server inside `hosted`. Moving one up
    // would pass on an object that is not built yet.
    MemoryStore store;
    EncryptedPreferenceStore secrets{store, randomStoreSecret()};
    BackendConnection connection;
    HostedServices hosted{connection.configure({}), connection.http(), connection.channels(), store, secrets};
    Player player{hosted.gameServer()};
    /// While false, the game's main loop stands still, and the server hears nothing from it.
    bool playing = true;
    std::vector<PushData> pushed;
    std::vector<std::string> tokens;
};

class BackendFixture : public testing::Test {
protected:
    // A fixed local midnight, so that results do not depend on the day on which the tests run.
    BackendFixture() { clock.set(std::chrono::local_days{std::chrono::December / 23 / 2026}); }

    TestDevice& newDevice() {
        // `serverAddress` is read at this moment, so it must be set before the first device is
        // made. The devices live in a list because adding one leaves the others where they are,
        // and references returned earlier stay good.
        return devices.emplace_back(
            BackendConnection::Options{
                .server = serverAddress, .assets = assetFolder(), .shared = serverAddress.empty() ? &backend : nullptr},
            clock);
    }

    // Returns before the connection is answered; the test has to run frames before it looks at the
    // player.
    Player& newPlayer(const std::string& name, bool searches = true) {
        Player& player = newDevice().player;
        player.searches = searches;
        player.server.connect(name);
        return player;
    }

    void runFrames(int count = 30) {
        for (int frame = 0; frame < count; ++frame) {
            // Time moves once per frame, before any device is pumped, so all devices see the same
            // time within a frame. The default of 30 frames is 480 ms of the manual clock.
            clock.advance(16ms);
            for (TestDevice& device : devices) {
                device.hosted.pump();
                if (device.playing) device.hosted.gameServer().dispatch(clock.utc().time_since_epoch());
            }
        }
    }

    [[nodiscard]] bool runUntil(const std::function<bool()>& done) {
        // 20,000 frames of 16 ms are 320 s on the manual clock. `done` is asked before each frame
        // and once more on return, so it must bear being called again after it has held.
        constexpr int kMaxFrames = 20'000;
        for (int frame = 0; frame < kMaxFrames && !done(); ++frame) {
            runFrames(1);
            // A server in another process works in real time, which the manual clock does not give
            // it; without the pause the frames could run out before it answers.
            if (!serverAddress.empty()) std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    /// Makes a request with the callback that it is given, and waits for the answer.
    template <class T, class Argument = T>
    T await(const auto& request) {
        Reply<T> reply;
        request(Callback<Argument>{reply, reply.callback()});
        // Checked before a frame has run: an answer given inside the request itself would fail
        // here.
        EXPECT_FALSE(reply.arrived()) << "an answer comes on a later frame";
        EXPECT_TRUE(runUntil([&] { return reply.arrived(); }));
        return *reply;
    }

    Answer<Json> record(const std::function<void(RecordDatabase::OnAnswer)>& request) {
        // The database's callback takes its answer by const reference, while `await` returns a
        // value, hence the two different template arguments.
        return await<Answer<Json>, const Answer<Json>&>(request);
    }
    Answer<Json> read(TestDevice& device, const std::string& path) {
        return record([&](auto done) { device.hosted.records().read(path, done); });
    }
    Answer<Json> write(TestDevice& device, const std::string& path, const Json& value) {
        return record([&](auto done) { device.hosted.records().set(path, value, done); });
    }
    HttpResponse send(TestDevice& device, const HttpRequest& request) {
        return await<HttpResponse>([&](auto done) { device.hosted.http().send(request, done); });
    }

    // `clock` comes before `backend`, which is built with it, and `devices` comes last, so the
    // devices are destroyed while the clock and the backend still exist.
    ManualClock clock;
    backend::Backend backend{embeddedBackendConfig(assetFolder(), clock)};
    std::string serverAddress;
    std::list<TestDevice> devices;
};

}  // namespace quorbly
