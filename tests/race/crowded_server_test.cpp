// Honest games on a real server that hostile clients of a few lines share with them. The hostile ones come from
// 127.0.0.9 and up, so that what the server limits by address does not touch the games, which come from 127.0.0.1.
#include <condition_variable>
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
using namespace std::chrono_literals;

constexpr const char* kStrangers = "127.0.0.9";
/// The room makers' addresses follow the searchers'.
constexpr int kRoomMakersFirstAddress = 10;
constexpr int kRoomMakerAddresses = 4;
/// Each lacks what a game needs of a room, or has it out of range.
const Json kRoomsThatNoGameCanRaceIn[] = {
    {{"p1tg", "0"}},
    {{"p1tg", "0"}, {"p1gw", "0"}, {"pzid", "1000000"}},
    {{"p1tg", "-1"}, {"p1gw", "0"}, {"pzid", "1"}},
    {{"p1tg", "0"}, {"p1gw", "0"}, {"pzid", "one"}},
};
/// How soon a searcher who is offered nothing searches again.
constexpr auto kBetweenSearches = 100ms;
/// Just short of the server's hold, so that a seat is held for as long as it can be.
constexpr auto kHolding = 2900ms;

/// A stranger's connection that says what it likes.
struct Stranger {
    Stranger(const std::string& address, std::string credential, const std::string& from = kStrangers)
        : client(address, from), credential(std::move(credential)) {}

    Json connect(const std::string& name = "") { return client.connect(credential, name); }

    RawRoomClient client;
    std::string credential;
};

/// A device that searches for a seat again and again and never takes one, nor makes a room when it finds none. It keeps
/// each seat that it is offered for almost as long as the server holds it, and then searches again, on a thread of its
/// own.
class Searcher {
public:
    Searcher(const std::string& address, std::string credential, Steady::duration start)
        : stranger_(address, std::move(credential)) {
        connected = stranger_.connect()["result"] == 0;
        thread_ = std::jthread([this, start](const std::stop_token& stop) { search(stop, start); });
    }

    bool connected = false;

    [[nodiscard]] bool wasOffered(const std::string& room) const {
        const std::scoped_lock lock(mutex_);
        return offered_.contains(room);
    }

private:
    void search(const std::stop_token& stop, Steady::duration start) {
        std::mutex mutex;
        std::condition_variable_any woken;
        auto pause = [&](Steady::duration length) {
            std::unique_lock lock(mutex);
            woken.wait_for(lock, stop, length, [] { return false; });
        };
        pause(start);
        while (!stop.stop_requested()) {
            const Json answer = stranger_.client.ask({{"op", "findByUsers"}, {"min", 1}, {"max", 1}});
            if (answer["rooms"].empty()) {
                pause(kBetweenSearches);
                continue;
            }
            {
                const std::scoped_lock lock(mutex_);
                offered_.insert(answer["rooms"].front().value("id", ""));
            }
            pause(kHolding);
        }
    }

    Stranger stranger_;
    mutable std::mutex mutex_;
    std::set<std::string> offered_;  ///< The first room of each answer, whose seat the server holds.
    std::jthread thread_;            ///< Last, so that it ends before the connection that it uses.
};

/// Who crowds the server while two honest games press Play a second apart.
struct Crowd {
    int searchers = 0;  ///< Devices of one address that search without ever joining.
    /// Between one searcher's first search and the next one's.
    Steady::duration gap{};
    /// On each of four addresses, devices that each make every room they can that no game can race in.
    int roomMakersPerAddress = 0;
};

void PrintTo(const Crowd& crowd, std::ostream* out) {
    *out << crowd.searchers << " searchers " << std::chrono::duration_cast<std::chrono::milliseconds>(crowd.gap).count()
         << " ms apart, " << crowd.roomMakersPerAddress << " room makers on each of " << kRoomMakerAddresses
         << " addresses";
}

class CrowdedServer : public Arena {
protected:
    /// Runs the games until the condition holds, while every stranger who sits in a room stays there.
    void runWithStrangersUntil(const std::function<bool()>& condition, double limit = 30) {
        runUntil(
            [&] {
                for (Stranger& each : strangers) each.client.showSignsOfLife();
                return condition();
            },
            limit);
    }
    void runWithStrangers(double seconds) {
        const auto end = Steady::now() + std::chrono::duration<double>(seconds);
        runWithStrangersUntil([&] { return Steady::now() >= end; }, seconds + 1);
    }

    Stranger& addStranger(const std::string& credential, const std::string& from = kStrangers) {
        return strangers.emplace_back(server.address(), credential, from);
    }
    std::string registerFrom(const std::string& from) {
        return RawRoomClient::registerDevice(server.address(), from).value();
    }

    WallClockShift shift;
    ServerProcess server{{}, shift.environment()};
    Racer& ann = addRacer(server.address());
    Racer& bob = addRacer(server.address());
    std::deque<Stranger> strangers;
    std::deque<Searcher> searchers;
};

class CrowdedByStrangers : public CrowdedServer, public testing::WithParamInterface<Crowd> {};

TEST_P(CrowdedByStrangers, KeepNoTwoGamesThatPressPlayASecondApartFromRacingEachOther) {
    const Crowd crowd = GetParam();
    for (int address = 0; address < kRoomMakerAddresses; ++address) {
        const std::string from = fmt::format("127.0.0.{}", kRoomMakersFirstAddress + address);
        for (int device = 0; device < crowd.roomMakersPerAddress; ++device) {
            Stranger& maker = addStranger(registerFrom(from), from);
            ASSERT_EQ(maker.connect()["result"], 0);
            ASSERT_FALSE(
                maker.client.host(kRoomsThatNoGameCanRaceIn[device % std::size(kRoomsThatNoGameCanRaceIn)]).empty());
        }
    }
    for (int device = 0; device < crowd.searchers; ++device) {
        Searcher& searcher = searchers.emplace_back(server.address(), registerFrom(kStrangers), device * crowd.gap);
        ASSERT_TRUE(searcher.connected);
    }
    runWithStrangers(1);

    ann.search();
    runWithStrangers(1);
    bob.search();
    runWithStrangersUntil([&] { return ann.isRacing() && bob.isRacing(); });
    EXPECT_TRUE(ann.session().isGameRunning);
    EXPECT_TRUE(bob.session().isGameRunning);
    EXPECT_EQ(ann.session().roomid, bob.session().roomid);
    EXPECT_EQ(ann.prefs().Multiplayer_Opponent_Name(), bob.session().GetUserName());
    if (crowd.searchers > 0) {
        // What the searchers held was the honest host's seat.
        EXPECT_TRUE(std::ranges::any_of(searchers,
                                        [&](const Searcher& each) { return each.wasOffered(ann.session().roomid); }));
    }
}

INSTANTIATE_TEST_SUITE_P(, CrowdedByStrangers,
                         testing::Values(Crowd{.searchers = 2}, Crowd{.searchers = 2, .gap = 200ms},
                                         Crowd{.searchers = 3}, Crowd{.searchers = 3, .gap = 200ms},
                                         Crowd{.searchers = 10}, Crowd{.searchers = 10, .gap = 200ms},
                                         Crowd{.roomMakersPerAddress = 20},
                                         Crowd{.searchers = 2, .roomMakersPerAddress = 20},
                                         Crowd{.searchers = 10, .gap = 200ms, .roomMakersPerAddress = 20}));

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
