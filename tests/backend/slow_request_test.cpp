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
