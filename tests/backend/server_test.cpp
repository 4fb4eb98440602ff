#include "backend/server/server.h"

#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>

#include "backend_fixture.h"
#include "loopback_socket.h"
#include "platform/engine/core/files.h"
#include "support/raw_room_client.h"
#include "support/server_process.h"

namespace quorbly {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RealServer : public BackendFixture {
protected:
    RealServer() { serverAddress = server.address(); }

    TempFolder content;
    ServerProcess server{{"--content", content.path()}};
};

TEST_F(RealServer, PublishesItsContentFolderUnderItsOwnAddressAndStopsCleanly) {
    const std::string puzzles(3'000'000, 'x');
    ASSERT_TRUE(writeFile(content.path() / "pvp_data.json", puzzles));
    TestDevice& device = newDevice();
    const Json addresses = Json::parse(send(device, {.url = device.hosted.contentUrl("main_config.json")}).body);
    EXPECT_TRUE(send(device, {.url = addresses["WordHits"]}).body == puzzles);
    EXPECT_EQ(send(device, {.url = addresses["MissionUrl"]}).status, wire::kNotFound);
    EXPECT_FALSE(send(device, {.url = "file:///etc/passwd"}).ok());

    Player& ann = newPlayer("ann");
    Player& bob = newPlayer("bob");
    ASSERT_TRUE(runUntil([&] { return ann.room.users.size() == 2; }));
    // A stop waits for a full room until it loses a player.
    bob.server.leaveRoom(ann.room.id);
    ASSERT_TRUE(runUntil([&] { return !ann.heard.empty(); }));
    EXPECT_TRUE(server.stop());
}

TEST_F(RealServer, ADownloadThatReadsSlowlyGetsTheWholeFileAsItWasWhileLaterOnesGetItsReplacement) {
    const std::string before(4'000'000, 'a');
    const std::string after(3'000'000, 'b');
    ASSERT_TRUE(writeFile(content.path() / "game_data.json", before));
    TestDevice& device = newDevice();
    const HttpRequest download{.url = device.hosted.contentUrl("game_data.json")};
    std::vector<std::unique_ptr<LoopbackSocket>> slow;
    for (int reader = 0; reader < 3; ++reader) {
        slow.push_back(std::make_unique<LoopbackSocket>(serverAddress));
        slow.back()->write("GET /orvex/qy/r4/an/game_data.json HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n");
    }
    EXPECT_TRUE(send(device, download).body == before);
    ASSERT_TRUE(writeFile(content.path() / "game_data.json", after));
    EXPECT_TRUE(send(device, download).body == after);
    for (const auto& reader : slow) {
        const std::string answer = reader->readToEnd().value_or("");
        EXPECT_TRUE(answer.ends_with("\r\n\r\n" + before));
    }
}

TEST_F(RealServer, AnAcknowledgedWriteSurvivesAKillAndTheCredentialIsNotOnItsDisk) {
    TestDevice& device = newDevice();
    ASSERT_TRUE(write(device, "user_progress/ann", {{"9|cn", 640}}).ok());
    server.kill();
    EXPECT_FALSE(read(device, "user_progress/ann").ok());
    const std::string credential = device.secrets.getString("device_credential@" + serverAddress);
    for (const auto& file : std::filesystem::directory_iterator(server.dataFolder())) {
        EXPECT_EQ(readFile(file)->find(credential), std::string::npos);
    }
    server.start();
    EXPECT_EQ(read(device, "user_progress/ann/9|cn").value, 640);
}

TEST_F(RealServer, TwoPlayersMeetChatAndSeeEachOtherAndTheServerGo) {
    Player& ann = newPlayer("ann");
    Player& bob = newPlayer("bob");
    ASSERT_TRUE(runUntil([&] { return ann.room.users.size() == 2 && bob.room.users.size() == 2; }));
    bob.server.sendPrivateChat("ann", "one");
    bob.server.sendPrivateChat("ann", "two");
    devices.pop_back();
    ASSERT_TRUE(runUntil([&] { return ann.heard.size() == 3; }));
    EXPECT_THAT(ann.heard, ElementsAre("bob: one", "bob: two", "bob left"));

    server.kill();
    EXPECT_TRUE(runUntil([&] { return ann.connection == RoomResult::ConnectionLost; }));
    Player& late = newPlayer("late");
    EXPECT_TRUE(runUntil([&] { return late.connection == RoomResult::ConnectionLost; }));
}

TEST_F(RealServer, AStrangerWritesNoPropertiesButTheJoinersOwnAndOnlyBeforeItsHoldLapses) {
    Player& ann = newPlayer("ann");
    ASSERT_TRUE(runUntil([&] { return !ann.room.id.empty(); }));
    const std::string id = ann.room.id;
    const Json credential =
        Json::parse(send(newDevice(), {"POST", serverAddress + wire::kDevicesPath}).body)["credential"];
    RawRoomClient stranger(serverAddress);
    auto write = [&](const Json& properties) {
        return stranger.resultOf({{"op", "update"}, {"id", id}, {"properties", properties}, {"remove", Json::array()}});
    };
    ASSERT_EQ(stranger.resultOf({{"op", "connect"}, {"user", "eve"}, {"credential", credential}}), 0);
    EXPECT_NE(write({{"p2n", "eve"}}), 0);
    const Json offered = stranger.ask({{"op", "findByUsers"}, {"min", 1}, {"max", 1}});
    ASSERT_EQ(offered["rooms"][0]["id"], id);
    EXPECT_NE(write({{"pzid", "1000000"}}), 0);
    EXPECT_EQ(write({{"p2n", "eve"}, {"p2tg", "5"}}), 0);
    EXPECT_EQ(stranger.resultOf({{"op", "subscribe"}, {"id", id}}), 0);
    EXPECT_EQ(stranger.resultOf({{"op", "join"}, {"id", id}}), 0);
    EXPECT_NE(write({{"pzid", "1000000"}}), 0);
    ann.server.updateRoomProperties(id, {{"p2n", "ann"}});
    ann.server.getLiveRoomInfo(id);
    ASSERT_TRUE(runUntil([&] { return !ann.refusals.empty() && ann.room.users.size() == 2; }));
    EXPECT_THAT(ann.refusals, ElementsAre(RoomResult::Unauthorized));
    EXPECT_EQ(ann.room.properties, hostPropertiesAnd({{"p2n", "eve"}, {"p2tg", "5"}}));
}

TEST_F(RealServer, OnlyTheOperatorSendsPushMessages) {
    TestDevice& device = newDevice();
    device.listenForPush();
    auto sendAs = [&](const std::string& token) {
        const Json body = {{"topic", wire::kEveryoneTopic}, {"data", {{"from", token}}}};
        return send(device,
                    {"POST", serverAddress + wire::kSendPushPath, {{"Authorization", "Bearer " + token}}, body.dump()});
    };
    EXPECT_EQ(sendAs("a guess").status, wire::kForbidden);
    EXPECT_TRUE(sendAs(ServerProcess::kOperatorToken).ok());
    ASSERT_TRUE(runUntil([&] { return !device.pushed.empty(); }));
    EXPECT_THAT(device.pushed, ElementsAre(PushData{{"from", ServerProcess::kOperatorToken}}));
}

TEST_F(RealServer, FramesGoOnWhileItDoesNotAnswer) {
    server.freeze();
    Player& ann = newPlayer("ann");
    Reply<HttpResponse> reply;
    devices.back().hosted.http().get(serverAddress + wire::kSettingsPath, reply.callback());
    runFrames(1000);
    EXPECT_FALSE(reply.arrived() || ann.connection);
    server.freeze(false);
    ASSERT_TRUE(runUntil([&] { return reply.arrived() && ann.connection; }));
    EXPECT_TRUE(reply->ok());
    EXPECT_EQ(ann.connection, RoomResult::Success);
}

TEST_F(RealServer, NonsenseAndOversizedInputAreTurnedAway) {
    const LoopbackSocket nonsense(serverAddress);
    nonsense.write("\x01\x02 nonsense\r\n\r\n");
    EXPECT_THAT(nonsense.readToEnd().value(), HasSubstr("400"));

    Player& ann = newPlayer("ann");
    const std::string huge(wire::kMaxBodyBytes * 4, 'x');
    EXPECT_EQ(send(devices.back(), {"POST", serverAddress + wire::kDevicesPath, {}, huge}).status, wire::kTooLarge);
    ASSERT_TRUE(runUntil([&] { return ann.server.connected(); }));
    // The server ends the connection, and the game makes a new one.
    const std::string first = ann.server.sessionId();
    ann.server.sendPrivateChat("bob", huge);
    EXPECT_TRUE(runUntil([&] { return ann.server.connected() && ann.server.sessionId() != first; }));
    EXPECT_TRUE(server.stop());
}

// Only a trusted proxy says who its client is, and only by what it put last in the header: whatever a client writes
// there itself comes before that, also in a line of its own before the proxy's.
TEST(DeviceRegistrations, AreLimitedByTheAddressThatTheServerOrItsTrustedProxySees) {
    const ServerProcess server({"--trusted-proxy", "127.0.0.1", "--devices-per-address", "2"});
    const struct {
        const char* from;
        std::vector<std::string> forwardedFor;  ///< One header line each.
        bool registered;
    } cases[] = {
        {"127.0.0.9", {}, true},
        {"127.0.0.9", {"10.0.0.1"}, true},
        {"127.0.0.9", {"10.0.0.2"}, false},
        {"127.0.0.1", {"10.0.0.1"}, true},
        {"127.0.0.1", {"127.0.0.9"}, false},
        {"127.0.0.1", {"10.0.0.7, 10.0.0.1"}, true},
        {"127.0.0.1", {"10.0.0.8, 10.0.0.1"}, false},
        {"127.0.0.1", {"10.0.0.3", "10.0.0.4"}, true},
        {"127.0.0.1", {"10.0.0.5", "10.0.0.4"}, true},
        {"127.0.0.1", {"10.0.0.6", "10.0.0.4"}, false},
        {"127.0.0.1", {"10.0.0.6, 10.0.0.4", "127.0.0.1"}, false},
        {"127.0.0.1", {}, true},
    };
    for (const auto& each : cases) {
        std::vector<std::pair<std::string, std::string>> headers;
        for (const std::string& line : each.forwardedFor) headers.emplace_back("X-Forwarded-For", line);
        EXPECT_EQ(RawRoomClient::registerDevice(server.address(), each.from, headers).has_value(), each.registered)
            << each.from << " for " << testing::PrintToString(each.forwardedFor);
    }
}

/// Runs the test's body on a thread of its own in a network of its own, whose loopback has every address of these
/// IPv6 networks, given as "fd51:7b0a:2000:1::" and the like, from ::1 to ::N. Nothing when the machine does not allow
/// that. The servers that the body starts live in that network too, and die with the thread.
std::optional<std::string> inPrivateNetwork(const std::vector<std::string>& networks, int addresses,
                                            const std::function<void()>& body) {
    std::optional<std::string> failure;
    std::jthread([&] {
        // A network namespace belongs to the thread that makes it, and to the processes that it starts.
        if (unshare(CLONE_NEWNET) != 0) {
            failure = "cannot make a network namespace";
            return;
        }
        TempFolder folder;
        std::ofstream batch(folder.path() / "addresses");
        batch << "link set lo up\n";
        for (const std::string& network : networks) {
            for (int each = 1; each <= addresses; ++each)
                batch << fmt::format("addr add {}{:x}/64 dev lo nodad\n", network, each);
        }
        batch.close();
        if (std::system(fmt::format("ip -batch {} >/dev/null 2>&1", (folder.path() / "addresses").string()).c_str()) !=
            0) {
            failure = "cannot give the loopback IPv6 addresses";
            return;
        }
        body();
    }).join();
    return failure;
}

// A household, or a stranger, has a whole IPv6 network of its own and counts as one address of it.
TEST(DeviceRegistrations, CountAnIPv6NetworkAsOneAddressOfAsMuchAsTheOptionSays) {
    constexpr const char* kHome = "fd51:7b0a:2000:1::";
    constexpr const char* kNeighbour = "fd51:7b0a:2000:2::";
    constexpr int kAddresses = 200;
    const auto registered = [](const ServerProcess& server, const std::string& network, int count) {
        int devices = 0;
        for (int each = 2; each < 2 + count; ++each) {
            devices +=
                RawRoomClient::registerDevice(server.address(), fmt::format("{}{:x}", network, each)).has_value();
        }
        return devices;
    };
    const std::optional<std::string> failure = inPrivateNetwork({kHome, kNeighbour}, kAddresses + 1, [&] {
        const std::string listen = fmt::format("[{}1]:0", kHome);
        const ServerProcess byNetwork({"--listen", listen, "--devices-per-address", "3"});
        EXPECT_EQ(registered(byNetwork, kHome, kAddresses), 3);
        EXPECT_EQ(registered(byNetwork, kNeighbour, 1), 1);

        const ServerProcess byWiderNetwork({"--listen", listen, "--devices-per-address", "3", "--ipv6-prefix", "48"});
        EXPECT_EQ(registered(byWiderNetwork, kHome, 2), 2);
        EXPECT_EQ(registered(byWiderNetwork, kNeighbour, 2), 1);
    });
    if (failure) GTEST_SKIP() << *failure;
}

// Requests that never end hold their connections until the server's patience runs out, and one address may hold no
// more of them than its share.
TEST(ServerConnections, ThatOneAddressLeavesUnfinishedKeepNobodyElseWaiting) {
    constexpr int kUnfinished = 16'100;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_max < kUnfinished + 1000) GTEST_SKIP() << "too few descriptors";
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);

    const ServerProcess server;
    const int port = std::stoi(server.address().substr(server.address().rfind(':') + 1));
    std::vector<int> strangers;
    for (int each = 0; each < kUnfinished; ++each) {
        const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in from = loopbackAt(0);
        inet_pton(AF_INET, "127.0.0.9", &from.sin_addr);
        bind(descriptor, reinterpret_cast<const sockaddr*>(&from), sizeof from);
        const sockaddr_in to = loopbackAt(port);
        // A server that has taken all it can takes no more, and the stranger does not mind.
        if (connect(descriptor, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) {
            send(descriptor, "GET /v1/settings HTTP/1.1\r\n", 27, MSG_NOSIGNAL);
        }
        strangers.push_back(descriptor);
    }
    // Once some of them have been turned away, the server has seen them all.
    std::vector<pollfd> closing;
    for (int descriptor : strangers) closing.push_back({.fd = descriptor, .events = POLLIN | POLLRDHUP});
    for (const auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
        poll(closing.data(), closing.size(), 100);
        if (std::ranges::count_if(closing, [](const pollfd& each) { return each.revents != 0; }) >= 100) break;
    }

    const auto asked = std::chrono::steady_clock::now();
    const LoopbackSocket honest(server.address());
    const timeval patience{.tv_sec = 1};
    setsockopt(honest.descriptor(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    honest.write("GET /v1/settings HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n");
    const std::string answer = honest.readToEnd().value_or("");
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
    for (int descriptor : strangers) close(descriptor);
    // Thousands of refusals are one line of the log until a minute has passed.
    const std::string log = server.log();
    std::size_t lines = 0;
    for (std::size_t at = log.find("refused 127.0.0.9"); at != std::string::npos;
         at = log.find("refused 127.0.0.9", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;
}

TEST(ServerTimeouts, SilentAndDeadConnectionsAreClosed) {
    const std::string upgrade =
        "GET /v1/rooms HTTP/1.1\r\nHost: test\r\nConnection: upgrade\r\nUpgrade: websocket\r\n"
        "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: MDEyMzQ1Njc4OWFiY2RlZg==\r\n\r\n";
    const std::pair<backend::ServerOptions, std::string> cases[] = {
        {{.listen = "127.0.0.1:0", .requestTimeout = 100ms, .deadTimeout = 1h}, "GET / HT"},
        {{.listen = "127.0.0.1:0", .requestTimeout = 100ms, .deadTimeout = 1h}, upgrade},
        {{.listen = "127.0.0.1:0", .requestTimeout = 1h, .deadTimeout = 100ms}, upgrade},
        {{.listen = "127.0.0.1:0", .maxConnections = 0, .requestTimeout = 1h}, ""},
    };
    for (const auto& [options, opening] : cases) {
        backend::Backend services({});
        backend::Server server(services, options);
        const std::jthread serving([&] { server.run(); });
        const LoopbackSocket client(server.address());
        client.write(opening);
        EXPECT_TRUE(client.readToEnd()) << opening;
        server.stop();
    }
}

}  // namespace
}  // namespace quorbly
