// Honest games on a real server that hostile clients of a few lines share with them. The hostile ones come from
// 127.0.0.9, so that what the server limits by address does not touch the games, which come from 127.0.0.1.
#include <fstream>
#include <thread>

#include "race/racer.h"
#include "support/raw_room_client.h"
#include "support/server_process.h"

namespace quorbly {
namespace {

using testing::Pair;
using Json = nlohmann::json;
using Steady = std::chrono::steady_clock;

constexpr const char* kStrangers = "127.0.0.9";
constexpr int kStrangerDevices = 30;

/// The server's wall clock stands as many seconds ahead as this file says.
class WallClockShift {
public:
    WallClockShift() { set(std::chrono::seconds(0)); }

    void set(std::chrono::seconds shift) const {
        const std::int64_t seconds = shift.count();
        std::fstream file(path(), std::ios::binary | std::ios::in | std::ios::out | std::ios::app);
        file.close();
        file.open(path(), std::ios::binary | std::ios::in | std::ios::out);
        file.write(reinterpret_cast<const char*>(&seconds), sizeof seconds);
    }
    [[nodiscard]] std::vector<std::string> environment() const {
        // A server built with AddressSanitizer wants its runtime first among the libraries, and this one comes first.
        return {std::string("LD_PRELOAD=") + QUORBLY_WALL_CLOCK_SHIFT_LIBRARY, "QUORBLY_WALL_CLOCK_SHIFT=" + path(),
                "ASAN_OPTIONS=verify_asan_link_order=0"};
    }

private:
    [[nodiscard]] std::string path() const { return folder_.path() / "shift"; }

    TempFolder folder_;
};

/// A stranger's connection that says what it likes, and shows signs of life so that it is never dropped for silence.
struct Stranger {
    Stranger(const std::string& address, std::string credential)
        : client(address, kStrangers), credential(std::move(credential)) {}

    Json connect(const std::string& name = "") { return client.connect(credential, name); }
    std::string host(const Json& properties) { return client.host(properties); }

    RawRoomClient client;
    std::string credential;
    bool searches = false;  ///< For a seat, every second, without ever taking it.
};

class CrowdedServer : public Arena {
protected:
    /// Runs the games until the condition holds, while every stranger keeps on as it does.
    void runWithStrangersUntil(const std::function<bool()>& condition, double limit = 30) {
        runUntil(
            [&] {
                if (Steady::now() - lastSearch_ > std::chrono::seconds(1)) {
                    lastSearch_ = Steady::now();
                    for (Stranger& each : strangers) {
                        if (each.searches) each.client.send({{"op", "findByUsers"}, {"min", 1}, {"max", 1}});
                    }
                }
                for (Stranger& each : strangers) each.client.showSignsOfLife();
                return condition();
            },
            limit);
    }
    void runWithStrangers(double seconds) {
        const auto end = Steady::now() + std::chrono::duration<double>(seconds);
        runWithStrangersUntil([&] { return Steady::now() >= end; }, seconds + 1);
    }

    Stranger& addStranger(const std::string& credential) {
        return strangers.emplace_back(server.address(), credential);
    }

    WallClockShift shift;
    ServerProcess server{{}, shift.environment()};
    Racer& ann = addRacer(server.address());
    Racer& bob = addRacer(server.address());
    std::deque<Stranger> strangers;

private:
    Steady::time_point lastSearch_ = Steady::now();
};

TEST_F(CrowdedServer, SearchersWhoNeverJoinAndRoomsThatNoGameCanRaceInKeepNoTwoGamesApart) {
    std::vector<std::string> devices;
    for (int each = 0; each < kStrangerDevices; ++each) {
        if (auto credential = RawRoomClient::registerDevice(server.address(), kStrangers))
            devices.push_back(*credential);
    }
    // However many devices one address asks for, it gets no more than a player's household would need.
    ASSERT_GE(devices.size(), 3u);
    EXPECT_LT(devices.size(), static_cast<std::size_t>(kStrangerDevices));

    // Three connections of one device search without ever joining.
    for (int each = 0; each < 3; ++each) {
        Stranger& searcher = addStranger(devices.front());
        ASSERT_EQ(searcher.connect()["result"], 0);
        searcher.searches = true;
    }
    // Every other device makes every room that it can, which no game can race in, and sits in it.
    int rooms = 0;
    for (std::size_t each = 1; each < devices.size(); ++each) {
        Stranger& host = addStranger(devices[each]);
        ASSERT_EQ(host.connect()["result"], 0);
        for (int room = 0; room < 4 && !host.host({{"p1tg", "0"}}).empty(); ++room) ++rooms;
    }
    EXPECT_EQ(rooms, std::ssize(devices) - 1);

    ann.search();
    runWithStrangers(1);
    bob.search();
    runWithStrangersUntil([&] { return ann.isRacing() && bob.isRacing(); });
    EXPECT_TRUE(ann.session().isGameRunning);
    EXPECT_TRUE(bob.session().isGameRunning);
    EXPECT_EQ(ann.session().roomid, bob.session().roomid);
    EXPECT_EQ(ann.prefs().Multiplayer_Opponent_Name(), bob.session().GetUserName());
}

TEST_F(CrowdedServer, ARefusedConnectLeavesItsNameToNobody) {
    const auto credential = [&] { return RawRoomClient::registerDevice(server.address(), kStrangers).value(); };
    std::optional<Stranger> first(std::in_place, server.address(), credential());
    const std::string name = first->connect()["user"];
    Stranger second(server.address(), credential());
    EXPECT_EQ(second.connect(name)["result"], static_cast<int>(RoomResult::NameTaken));

    first.reset();
    const std::string third = credential();
    // The server notices the closed connection a moment later.
    Json answer;
    for (int tries = 0; tries < 50; ++tries) {
        answer = Stranger(server.address(), third).connect(name);
        if (answer["result"] != static_cast<int>(RoomResult::NameTaken)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(answer["result"], 0);
    EXPECT_EQ(answer["user"], name);
}

TEST_F(CrowdedServer, ItsWallClockSetForwardInMidRaceChangesNothingAboutTheRace) {
    startRace();
    ann.game().swipe(ann.answer(0));
    run(3);
    shift.set(std::chrono::seconds(30));
    run(3);
    ann.solvePuzzle();
    runUntil([&] { return everyone(&Racer::hasResult); });
    EXPECT_THAT(ann.record(), Pair(1, 1));
    EXPECT_THAT(bob.record(), Pair(1, 0));
    EXPECT_EQ(ann.game().coins(), kAfterWin);
    EXPECT_EQ(bob.game().coins(), kAfterFee);
}

}  // namespace
}  // namespace quorbly
