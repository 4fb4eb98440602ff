/*
 * Checks the rooms in which players meet, from two sides. Player drives the game's own client,
 * with runFrames passing its messages on, while RawClient talks straight to a conversation and
 * reads each answer at once, which lets it stall or send what the game would not. A search puts a
 * short hold on the room that it offers, so that the searcher can join it, and several tests let
 * such a hold lapse. clock.advance moves the time by which holds and silences are measured, while
 * clock.step sets only the wall clock.
 */
#include "backend_fixture.h"

namespace quorbly {
namespace {

using Rooms = BackendFixture;
using enum RoomResult;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands at the client's end of a conversation. Each message replaces the one before, so an answer
// has to be read before the next message is sent.
struct RawPeer : wire::Peer {
    void deliver(std::string message) override { last = Json::parse(message); }
    void hangUp() override { hungUp = true; }

    Json last;
    bool hungUp = false;
};

/// A client of the rooms that says what it likes.
struct RawClient {
    RawClient(wire::Endpoint& backend, std::string credential)
        : conversation(backend.open(wire::kRoomsChannelPath, peer)), credential(std::move(credential)) {}

    // Relies on the answer having reached the peer by the time receive returns. An answer without
    // a "result" makes at() throw, which fails the test.
    RoomResult say(const Json& message) {
        conversation->receive(message.dump());
        return peer.last.at("result").get<RoomResult>();
    }
    RoomResult connect(const std::string& name) {
        return say({{"op", "connect"}, {"user", name}, {"credential", credential}});
    }
    RoomResult write(const std::string& id, const RoomProperties& properties, const Json& removals = Json::array()) {
        return say({{"op", "update"}, {"id", id}, {"properties", properties}, {"remove", removals}});
    }

    // Declared before the conversation, so that it exists when the constructor passes it to open
    // and is destroyed only after the conversation that delivers to it.
    RawPeer peer;
    std::unique_ptr<wire::Conversation> conversation;
    std::string credential;
};

// Registers a new device and takes its credential. The backend is a parameter because one test
// builds a second backend with keys of its own.
std::string newCredential(wire::Endpoint& backend) {
    return Json::parse(backend.handle({.method = "POST", .target = wire::kDevicesPath}).body).at("credential");
}

TEST_F(Rooms, NamelessPlayersWhoSearchInTheSameFramePairUpAndTheOddOneHosts) {
    std::vector<Player*> players;
    // All five are made before a frame runs, so that their searches meet in the same frame.
    for (int i = 0; i < 5; ++i) players.push_back(&newPlayer(""));
    runFrames(60);
    // Players 0 and 2 host, with 1 and 3 as their guests. Both sides of each pair must see the
    // same users, host first, and the same properties. Player 4 is left with a room of its own.
    for (const int host : {0, 2}) {
        const std::string guest = players[host + 1]->server.userName();
        for (const Player* each : {players[host], players[host + 1]}) {
            EXPECT_THAT(each->room.users, ElementsAre(players[host]->server.userName(), guest));
            EXPECT_EQ(each->room.properties, hostPropertiesAnd({{"p2n", guest}}));
        }
    }
    EXPECT_EQ(players[4]->room.users.size(), 1u);
}

TEST_F(Rooms, AStalledPlayerHoldsNobodyUpForLong) {
    RawClient stalled(backend, newCredential(backend));
    // Searches for a room with one user and then does nothing with the answer, so whatever it was
    // offered stays held for it.
    auto searchAndStall = [&] { stalled.say({{"op", "findByUsers"}, {"min", 1}, {"max", 1}}); };
    stalled.connect("stalled");
    searchAndStall();
    Player& ann = newPlayer("ann");
    // There was no room yet when the stalled client searched, so ann must get past its unfinished
    // search and open her own.
    runFrames(200);
    EXPECT_THAT(ann.room.users, ElementsAre("ann"));

    searchAndStall();
    // Makes sure that ann's room really was offered and is now held. Otherwise bob would get in
    // without any wait and the rest would show nothing.
    ASSERT_EQ(stalled.peer.last["rooms"].size(), 1u);
    clock.advance(6s);
    newPlayer("bob");
    runFrames();
    EXPECT_THAT(ann.room.users, ElementsAre("ann", "bob"));
}

TEST_F(Rooms, AStrangerCannotEnterChangeDeleteWatchOrChat) {
    Player& ann = newPlayer("ann");
    Player& bob = newPlayer("bob");
    Player& eve = newPlayer("eve", false);
    // Asks for ann's name from another device while ann is using it.
    Player& impostor = newPlayer("ann");
    runFrames();
    EXPECT_EQ(impostor.connection, NameTaken);

    const std::string id = ann.room.id;
    eve.server.joinRoom(id);
    eve.server.subscribeRoom(id);
    eve.server.updateRoomProperties(id, {{"pzid", "1"}});
    eve.server.deleteRoom(id);
    eve.server.getLiveRoomInfo(id);
    eve.server.sendPrivateChat("ann", "psst");
    bob.server.sendPrivateChat("ann", "hello");
    // Ann belongs to the room, so this is answered, and the check of "pzid" below comes after
    // eve's attempt to change it.
    ann.server.getLiveRoomInfo(id);
    runFrames();
    // One refusal for each of eve's six calls, in the order of the calls. Ann and bob fill the
    // room, so joining and subscribing give Full, and the rest is refused because she is not in
    // it.
    EXPECT_THAT(eve.refusals, ElementsAre(Full, Full, Unauthorized, Unauthorized, Unauthorized, Unauthorized));
    EXPECT_THAT(ann.heard, ElementsAre("bob: hello"));
    EXPECT_EQ(ann.room.properties["pzid"], "7");
}

TEST_F(Rooms, ANameIsItsDevicesWhoseNewConnectionTakesOverFromItsOldOne) {
    const std::string mine = newCredential(backend);
    const std::string theirs = newCredential(backend);
    RawClient old(backend, mine);
    RawClient stranger(backend, theirs);
    RawClient fresh(backend, mine);
    EXPECT_EQ(old.connect("Guest_ann"), Success);
    EXPECT_EQ(stranger.connect("Guest_ann"), NameTaken);
    EXPECT_EQ(fresh.connect("Guest_ann"), Success);
    EXPECT_TRUE(old.peer.hungUp);
    // The old connection is closed only after the new one took over. That late ending must not
    // take the name or the connection away from the new one, as the next line checks.
    old.conversation.reset();
    EXPECT_EQ(fresh.say({{"op", "time"}}), Success);
    // Whatever name it asks for, a device's new connection ends its old one.
    RawClient other(backend, mine);
    EXPECT_EQ(other.connect(""), Success);
    EXPECT_TRUE(fresh.peer.hungUp);
    EXPECT_EQ(fresh.say({{"op", "time"}}), NotConnected);
    other.conversation.reset();

    fresh.conversation.reset();
    // Nobody is connected under the name any more, yet it still belongs to the first device.
    EXPECT_EQ(stranger.connect("Guest_ann"), NameTaken);
    EXPECT_EQ(RawClient(backend, "").connect("Guest_bob"), UnknownDevice);
    EXPECT_EQ(RawClient(backend, theirs).connect(""), Success);
}

TEST_F(Rooms, OnlyThoseWhoWroteAPropertyChangeItAndALapsedHoldLeavesNothingBehind) {
    Player& ann = newPlayer("ann");
    runFrames();
    const std::string id = ann.room.id;
    RawClient eve(backend, newCredential(backend));
    ASSERT_EQ(eve.connect("eve"), Success);
    // Eve has no hold on the room yet. The search on the next line gives her one, and with it the
    // right to write as a guest.
    EXPECT_EQ(eve.write(id, {{"p2n", "eve"}}), Unauthorized);
    eve.say({{"op", "findByUsers"}, {"min", 1}, {"max", 1}});
    ASSERT_EQ(eve.peer.last["rooms"][0]["id"], id);
    // A hold lets her add properties but not change or remove "pzid", which the host wrote.
    EXPECT_EQ(eve.write(id, {{"pzid", "1"}}), Unauthorized);
    EXPECT_EQ(eve.write(id, {}, {"pzid"}), Unauthorized);
    EXPECT_EQ(eve.write(id, {{"p2n", "eve"}, {"p2tg", "9"}}), Success);

    // Eve's hold runs out without her joining. Her "p2n" and "p2tg" must go with it, so the room
    // that bob enters has only his own "p2n" beside the host's properties.
    clock.advance(6s);
    Player& bob = newPlayer("bob");
    runFrames();
    EXPECT_THAT(bob.room.users, ElementsAre("ann", "bob"));
    EXPECT_EQ(bob.room.properties, hostPropertiesAnd({{"p2n", "bob"}}));
    bob.server.updateRoomProperties(id, {{"pzid", "1"}});
    ann.server.updateRoomProperties(id, {{"p2n", "ann"}});
    runFrames();
    EXPECT_THAT(bob.refusals, ElementsAre(Unauthorized));
    EXPECT_THAT(ann.refusals, ElementsAre(Unauthorized));
}

TEST_F(Rooms, EveryWayOfGoingIsHeardAfterTheLastMessageAndTheRoomIsNotOfferedAgain) {
    // A racer whose connection ends keeps its seat for its allowance, in case its game comes back.
    auto afterTheAllowance = [this] {
        constexpr auto kFrame = 16ms;
        // Turns the time into a number of frames, rounded down: the last second alone is 1000 /
        // 16, so 62 frames. That second is a margin on top of the allowance and one interval
        // between signs of life.
        runFrames(static_cast<int>((wire::kRecoveryAllowance + wire::kSignOfLifeInterval + 1s) / kFrame));
    };
    // Leaving or deleting the room takes effect at once, while a closed or broken connection keeps
    // its seat until the allowance is over, so those two ways have to wait it out.
    const std::function<void(TestDevice&)> ways[] = {
        [&](TestDevice& device) {
            device.player.server.disconnect();
            afterTheAllowance();
        },
        [](TestDevice& device) { device.player.server.leaveRoom(device.player.room.id); },
        [](TestDevice& device) { device.player.server.deleteRoom(device.player.room.id); },
        [&](TestDevice& device) {
            device.connection.setOnline(false);
            afterTheAllowance();
        },
    };
    for (const auto& go : ways) {
        // The room of the round before has a free seat again by now. The new pair must meet each
        // other and not be sent there.
        Player& stays = newPlayer("");
        Player& goes = newPlayer("");
        runFrames();
        const std::string name = goes.server.userName();
        // Sent just before the player goes, so the order below shows that the departure does not
        // overtake the last message.
        goes.server.sendPrivateChat(stays.server.userName(), "bye");
        // The player who goes was made last, so its device is the last in the list.
        go(devices.back());
        runFrames();
        EXPECT_THAT(stays.heard, ElementsAre(name + ": bye", name + " left"));
    }
    EXPECT_EQ(devices.back().player.connection, ConnectionLost);
}

TEST_F(Rooms, AUserInARoomWhoseGameStopsPastItsAllowanceIsGoneAndTheOtherHearsItLeave) {
    // The first case keeps the default allowance and the second asks for 3 s. With 3 s, the other
    // player hears nothing after 2 s of silence and hears the leaving once another second and one
    // interval have passed.
    const std::pair<std::optional<std::chrono::seconds>, std::chrono::seconds> cases[] = {
        {{}, wire::kRecoveryAllowance}, {3s, 3s}};
    for (const auto& [asked, allowance] : cases) {
        Player& stays = newPlayer("");
        TestDevice& stopping = newDevice();
        if (asked) stopping.hosted.gameServer().setRecoveryAllowance(*asked);
        stopping.hosted.gameServer().connect("");
        runFrames();
        ASSERT_EQ(stays.room.users.size(), 2u);
        const std::string name = stopping.hosted.gameServer().userName();
        // The device stops taking part in the frames, but its connection is not closed, so the
        // server has only the silence to go by.
        stopping.playing = false;
        clock.advance(allowance - 1s);
        runFrames();
        EXPECT_THAT(stays.heard, IsEmpty());
        // However late in its signs of life it stopped, it is gone one interval between them after its allowance.
        clock.advance(1s + wire::kSignOfLifeInterval);
        runFrames();
        EXPECT_THAT(stays.heard, ElementsAre(name + " left"));
        // It comes back on a new connection, without its seat.
        stopping.playing = true;
        runFrames();
        EXPECT_EQ(stopping.player.connection, Success);
        stopping.hosted.gameServer().disconnect();
    }
}

TEST_F(Rooms, AGameThatStopsForLessThanItsAllowanceKeepsItsSeatHoweverLateInItsSignsOfLifeItStops) {
    Player& stays = newPlayer("");
    TestDevice& stopping = newDevice();
    stopping.hosted.gameServer().connect("");
    runFrames();
    ASSERT_EQ(stays.room.users.size(), 2u);
    // A sign of life goes out now, and the game stops just before the next one is due.
    clock.advance(wire::kSignOfLifeInterval);
    runFrames(1);
    // The stop begins 100 ms before the next sign of life is due. To the server the silence is
    // therefore almost a whole interval longer than the stop itself, and the seat must be kept all
    // the same.
    clock.advance(wire::kSignOfLifeInterval - 100ms);
    runFrames(1);
    stopping.playing = false;
    // The one who stays goes on playing meanwhile, so it would be there to hear the other leave.
    for (auto stopped = 0ms; stopped < wire::kRecoveryAllowance - 500ms; stopped += 500ms) {
        clock.advance(500ms - 16ms);
        runFrames(1);
    }
    stopping.playing = true;
    runFrames();
    EXPECT_THAT(stays.heard, IsEmpty());
    EXPECT_TRUE(stays.server.connected());
    EXPECT_TRUE(stopping.hosted.gameServer().connected());
    EXPECT_EQ(stopping.player.connection, Success);
}

TEST_F(Rooms, SettingTheServersWallClockEitherWayEndsNeitherASilenceNorAHold) {
    Player& bob = newPlayer("bob");
    runFrames();
    RawClient eve(backend, newCredential(backend));
    ASSERT_EQ(eve.connect("eve"), Success);
    eve.say({{"op", "findByUsers"}, {"min", 1}, {"max", 1}});
    ASSERT_EQ(eve.peer.last["rooms"].size(), 1u);
    // The wall clock ends 30 s ahead, having also gone back once. A hold or a silence measured by
    // it would already have ended at the first step.
    for (const auto step : {30s, -30s, 30s}) {
        clock.step(step);
        runFrames(1);
    }
    // Eve's hold has not lapsed, so carl waits for it.
    Player& carl = newPlayer("carl");
    runFrames();
    EXPECT_THAT(carl.room.users, IsEmpty());
    // This time passes by the clock that holds are measured with, so eve's hold lapses and carl
    // gets the seat.
    clock.advance(3s);
    runFrames();
    EXPECT_THAT(carl.room.users, ElementsAre("bob", "carl"));
    EXPECT_THAT(bob.heard, IsEmpty());
}

TEST_F(Rooms, APrivateRoomIsFoundByItsPropertiesAndLingersForItsCleanUpTime) {
    Player& ann = newPlayer("ann", false);
    Player& bob = newPlayer("bob", false);
    ann.server.createRoom("den", "MyOwner", 2, {{"IsPrivateRoom", "True"}, {"RoomName", "den"}}, 10s);
    runFrames();
    // The room outlives its creator's connection, so bob can still find it by its name.
    ann.server.disconnect();
    bob.server.getRoomsWithProperties({{"RoomName", "den"}});
    runFrames();
    EXPECT_EQ(bob.room.id, ann.room.id);

    bob.server.leaveRoom(bob.room.id);
    // One second more than the clean-up time of 10 s that the room was created with, counted from
    // when bob left it.
    clock.advance(11s);
    runFrames();
    bob.server.joinRoom(bob.room.id);
    runFrames();
    EXPECT_THAT(bob.refusals, ElementsAre(NotFound));
}

TEST_F(Rooms, TheServerTimeIsAnsweredEvenWhenTheConnectionGoes) {
    GameServer& server = newPlayer("ann").server;
    ASSERT_TRUE(runUntil([&] { return server.connected(); }));
    using Stamp = std::optional<UtcTime>;
    const auto askNow = [&] {
        // Taken before the wait, whose frames may move the clock on. The answer has whole
        // milliseconds, hence the floor in the comparison.
        const UtcTime asked = clock.utc();
        const Stamp answered = await<Stamp>([&](auto done) { server.getServerTime(done); });
        ASSERT_TRUE(answered);
        EXPECT_EQ(*answered, std::chrono::floor<std::chrono::milliseconds>(asked));
    };
    askNow();
    // The wall clock, and nothing else, tells the time.
    clock.step(-1h);
    askNow();
    // The connection goes before the answer can come. The callback must still be called, with no
    // time in it, or the wait would not end.
    const Stamp interrupted = await<Stamp>([&](auto done) {
        server.getServerTime(done);
        server.disconnect();
    });
    EXPECT_FALSE(interrupted);
    EXPECT_FALSE(await<Stamp>([&](auto done) { server.getServerTime(done); }));
}

TEST_F(Rooms, ANewListenerHearsNothingOfTheLastMatch) {
    Player& first = newPlayer("ann");
    devices.back().hosted.pump();
    Player second(first.server);
    runFrames();
    EXPECT_FALSE(second.connection);
    EXPECT_THAT(second.room.users, IsEmpty());
}

TEST_F(Rooms, BadRequestsAreRefusedAndTheLimitsHold) {
    RawClient client(backend, newCredential(backend));
    // Sends the text as it is, because some of the messages below are not JSON and could not go
    // through say.
    auto resultOf = [&](const std::string& message) {
        client.conversation->receive(message);
        return client.peer.last.at("result").get<RoomResult>();
    };
    // Puts the changes over a request that is valid as it stands, so each bad request differs from
    // a good one in just one value.
    auto create = [](const Json& changes) {
        Json request = {
            {"op", "create"},     {"name", "r"}, {"owner", ""}, {"maxUsers", 2}, {"properties", Json::object()},
            {"cleanUpSeconds", 0}};
        request.update(changes);
        return request.dump();
    };
    ASSERT_EQ(client.connect("ann"), Success);
    // 1e300 is a valid JSON number that no int can hold, so its range has to be checked before it
    // is converted.
    const std::string bad[] = {
        "\xff{",
        R"({"op": "dance", "id": "1"})",
        R"({"op": "connect", "user": "bob"})",
        create({{"maxUsers", 0}}),
        create({{"maxUsers", 1e300}}),
        create({{"name", std::string(500, 'x')}}),
        create({{"properties", {{"key", 1}}}}),
        create({{"properties", {{"key", std::string(500, 'x')}}}}),
    };
    for (const std::string& message : bad) EXPECT_EQ(resultOf(message), BadRequest) << message;
    // A device hosts one room at a time, until that room has had its users or has been left.
    const Json first = Json::parse(create(Json::object()));
    client.conversation->receive(first.dump());
    const std::string id = client.peer.last.at("room").at("id");
    // Full stands for the device's limit here. The first room counts while it waits for users and
    // while its creator is in it, and it stops counting once she has left.
    EXPECT_EQ(resultOf(create(Json::object())), Full);
    EXPECT_EQ(client.say({{"op", "join"}, {"id", id}}), Success);
    EXPECT_EQ(resultOf(create(Json::object())), Full);
    EXPECT_EQ(client.say({{"op", "leave"}, {"id", id}}), Success);
    EXPECT_EQ(resultOf(create(Json::object())), Success);
    // Once connected, a client keeps its connection through bad requests. Before that a refusal
    // ends it, as the next test checks.
    EXPECT_FALSE(client.peer.hungUp);
}

TEST_F(Rooms, NothingIsServedBeforeConnectingWithTheRightKeys) {
    backend::Backend keyed({.gameServerApiKey = "api", .gameServerSecretKey = "secret"});
    auto connect = [](const Json& changes) {
        Json request = {{"op", "connect"}, {"user", "a"}, {"apiKey", "api"}, {"secretKey", "secret"}};
        request.update(changes);
        return request;
    };
    // The keys are checked before the credential. A good credential with a wrong secret key gives
    // Unauthorized, and UnknownDevice appears only once both keys are right.
    const std::pair<Json, RoomResult> cases[] = {
        {{{"op", "time"}}, NotConnected},
        {connect({{"secretKey", "guess"}, {"credential", newCredential(keyed)}}), Unauthorized},
        {connect(Json::object()), UnknownDevice},
        {connect({{"credential", newCredential(keyed)}}), Success},
    };
    for (const auto& [message, result] : cases) {
        RawPeer peer;
        // The conversation is a temporary that ends with this statement. Its ending does not call
        // hangUp, so hungUp tells only whether the server itself closed the connection.
        keyed.open(wire::kRoomsChannelPath, peer)->receive(message.dump());
        EXPECT_EQ(peer.last["result"].get<RoomResult>(), result);
        EXPECT_EQ(peer.hungUp, result != Success);
    }
}

}  // namespace
}  // namespace quorbly
