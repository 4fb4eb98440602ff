// A request that waits on the database holds up neither the races nor the requests that do not need it.
#include <future>

#include "backend/storage/database.h"
#include "backend_fixture.h"
#include "loopback_socket.h"
#include "support/raw_room_client.h"
#include "support/server_process.h"

namespace quorbly {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Far less than the five seconds that a write waits for a busy database, and far more than a loopback answer takes.
constexpr auto kPatience = 3s;

/// The whole answer to one request on a connection of its own.
std::string ask(const std::string& address, const std::string& request) {
    const LoopbackSocket socket(address);
    socket.write(request);
    return socket.readToEnd().value_or("");
}

std::string get(const std::string& address, const std::string& path) {
    return ask(address, fmt::format("GET {} HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n", path));
}

TEST(SlowRequest, WhileARegistrationWaitsForABusyDatabaseTheSettingsAndARaceStillGetTheirAnswers) {
    const ServerProcess server;
    const std::string credential = RawRoomClient::registerDevice(server.address(), "127.0.0.1").value();
    RawRoomClient racer(server.address());
    ASSERT_EQ(racer.resultOf({{"op", "connect"}, {"user", "ann"}, {"credential", credential}}), 0);

    // Another process holds the database's write lock, as a careless operator's tool might.
    backend::Database other(server.dataFolder() / "backend.db", false);
    other.run("BEGIN IMMEDIATE");
    auto registration = std::async(
        std::launch::async, [&] { return RawRoomClient::registerDevice(server.address(), "127.0.0.1").has_value(); });
    std::this_thread::sleep_for(200ms);  // For the registration to reach the database.

    auto settings = std::async(std::launch::async, [&] { return get(server.address(), wire::kSettingsPath); });
    auto time = std::async(std::launch::async, [&] { return racer.ask({{"op", "time"}}); });
    ASSERT_EQ(settings.wait_for(kPatience), std::future_status::ready);
    ASSERT_EQ(time.wait_for(kPatience), std::future_status::ready);
    EXPECT_THAT(settings.get(), HasSubstr("200 OK"));
    EXPECT_EQ(time.get()["result"], 0);
    EXPECT_EQ(registration.wait_for(0s), std::future_status::timeout) << "the database was not held";

    other.run("ROLLBACK");
    EXPECT_TRUE(registration.get());
}

TEST(SlowRequest, WhileANewGameWaitsForABusyDatabaseTheRacesGoOnAndItIsAnsweredInOrder) {
    const ServerProcess server;
    auto newDevice = [&] { return RawRoomClient::registerDevice(server.address(), "127.0.0.1").value(); };
    const std::string racerCredential = newDevice();
    const std::string newcomerCredential = newDevice();
    const std::string listenerCredential = newDevice();
    const std::string quitterCredential = newDevice();
    RawRoomClient racer(server.address());
    ASSERT_EQ(racer.resultOf({{"op", "connect"}, {"user", "ann"}, {"credential", racerCredential}}), 0);
    RawRoomClient newcomer(server.address());
    RawRoomClient listener(server.address(), "127.0.0.1", wire::kPushChannelPath);

    backend::Database other(server.dataFolder() / "backend.db", false);
    other.run("BEGIN IMMEDIATE");
    auto registration = std::async(
        std::launch::async, [&] { return RawRoomClient::registerDevice(server.address(), "127.0.0.1").has_value(); });
    std::this_thread::sleep_for(200ms);  // For the registration to hold the database.

    // A game's connect and what it says next, before the answer; a device that listens for push messages, and the
    // operator who sends one.
    auto connected = std::async(std::launch::async, [&] {
        newcomer.send({{"op", "connect"}, {"user", "bea"}, {"credential", newcomerCredential}});
        newcomer.send({{"op", "time"}});
        std::vector<RawRoomClient::Json> answers;
        for (int i = 0; i < 2; ++i) answers.push_back(newcomer.next().value_or(nullptr));
        return answers;
    });
    auto subscribed = std::async(std::launch::async, [&] {
        listener.send({{"credential", listenerCredential}, {"subscribe", "gift"}});
        return listener.next().value_or(nullptr);
    });
    auto sent = std::async(std::launch::async, [&] {
        const std::string body = R"({"topic":"gift","data":{"coins":"5"}})";
        return ask(server.address(),
                   fmt::format("POST {} HTTP/1.1\r\nHost: test\r\nAuthorization: Bearer {}\r\n"
                               "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                               wire::kSendPushPath, ServerProcess::kOperatorToken, body.size(), body));
    });
    {
        // One that goes before its answer comes.
        RawRoomClient quitter(server.address());
        quitter.send({{"op", "connect"}, {"user", "cy"}, {"credential", quitterCredential}});
    }
    std::this_thread::sleep_for(200ms);  // For all of them to reach the server.

    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(racer.resultOf({{"op", "time"}}), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s) << "the race waited for the database";
    EXPECT_EQ(connected.wait_for(0s), std::future_status::timeout) << "the database was not held";
    EXPECT_EQ(subscribed.wait_for(0s), std::future_status::timeout) << "the database was not held";
    EXPECT_EQ(sent.wait_for(0s), std::future_status::timeout) << "the database was not held";

    other.run("ROLLBACK");
    const std::vector<RawRoomClient::Json> answers = connected.get();
    EXPECT_EQ(answers[0]["op"], "connect");
    EXPECT_EQ(answers[0]["result"], 0);
    EXPECT_EQ(answers[1]["op"], "time");
    EXPECT_EQ(answers[1]["result"], 0);
    EXPECT_TRUE(subscribed.get().contains("token"));
    EXPECT_THAT(sent.get(), HasSubstr("200 OK"));
    EXPECT_EQ(listener.next().value_or(nullptr), RawRoomClient::Json({{"data", {{"coins", "5"}}}}));
    EXPECT_TRUE(registration.get());
    EXPECT_EQ(racer.resultOf({{"op", "time"}}), 0) << "the server did not outlive the game that went";
}

TEST(SlowRequest, AChannelAskedForWithoutTheUpgradeSaysThatItNeedsOne) {
    const ServerProcess server;
    for (const char* path : {wire::kRoomsChannelPath, wire::kPushChannelPath}) {
        const std::string answer = get(server.address(), path);
        EXPECT_THAT(answer, HasSubstr("426 Upgrade Required")) << path;
        EXPECT_THAT(answer, HasSubstr("Upgrade: websocket")) << path;
        EXPECT_THAT(answer, HasSubstr("WebSocket channel")) << path;
    }
    EXPECT_THAT(get(server.address(), "/v1/roomz"), HasSubstr("404 Not Found"));
}

}  // namespace
}  // namespace quorbly
