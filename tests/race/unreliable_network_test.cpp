// Two honest games race through a real server while the network between one of them and the server misbehaves. Each
// row keeps to real time, so each runs as a test of its own, and the rows run side by side.
#include <atomic>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "race/racer.h"
#include "support/server_process.h"

namespace quorbly {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

enum Direction { Up, Down };

/// A TCP relay on 127.0.0.1 between one game and the server, which can hold back either direction for a while, or
/// reset every connection at once and turn new ones away for a while, as a proxy that restarts does.
class FaultyLink {
public:
    explicit FaultyLink(const std::string& server) : target_(portOf(server)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = loopback(0);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t size = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::jthread([this](std::stop_token stop) { accept(stop); });
    }
    FaultyLink(const FaultyLink&) = delete;
    FaultyLink& operator=(const FaultyLink&) = delete;
    ~FaultyLink() {
        acceptor_.request_stop();
        acceptor_.join();
        const std::lock_guard lock(mutex_);
        pumps_.clear();
        ::close(listener_);
    }

    [[nodiscard]] std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    /// Nothing passes that way from now until the stall ends; then what was held back follows.
    void stall(Direction direction, std::chrono::milliseconds length) { heldUntil_[direction] = Clock::now() + length; }
    void reset(std::chrono::milliseconds refusedFor) {
        refusedUntil_ = Clock::now() + refusedFor;
        ++generation_;
    }

private:
    static int portOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }
    static sockaddr_in loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    static void slam(int socket) {
        const linger abort{1, 0};
        ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        ::close(socket);
    }

    void accept(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int game = ::accept(listener_, nullptr, nullptr);
            if (game < 0) continue;
            if (Clock::now() < refusedUntil_.load()) {
                slam(game);
                continue;
            }
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address = loopback(target_);
            if (::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                slam(game);
                ::close(server);
                continue;
            }
            const std::lock_guard lock(mutex_);
            pumps_.emplace_back([this, game, server](std::stop_token pumpStop) { relay(pumpStop, game, server); });
        }
    }

    void relay(const std::stop_token& stop, int game, int server) {
        const int born = generation_;
        char buffer[16384];
        while (!stop.stop_requested() && born == generation_) {
            pollfd ends[2] = {{game, 0, 0}, {server, 0, 0}};
            const auto now = Clock::now();
            if (now >= heldUntil_[Up].load()) ends[0].events = POLLIN;
            if (now >= heldUntil_[Down].load()) ends[1].events = POLLIN;
            if (::poll(ends, 2, 20) <= 0) continue;
            bool open = true;
            for (int side = 0; side < 2 && open; ++side) {
                if (!(ends[side].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                const ssize_t got = ::read(ends[side].fd, buffer, sizeof buffer);
                open = got > 0 && ::send(ends[1 - side].fd, buffer, static_cast<std::size_t>(got), MSG_NOSIGNAL) == got;
            }
            if (!open) break;
        }
        if (born != generation_) {
            slam(game);
            slam(server);
        } else {
            ::close(game);
            ::close(server);
        }
    }

    int target_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<Clock::time_point> heldUntil_[2] = {Clock::time_point{}, Clock::time_point{}};
    std::atomic<Clock::time_point> refusedUntil_{};
    std::atomic<int> generation_ = 0;
    std::mutex mutex_;
    std::vector<std::jthread> pumps_;
    std::jthread acceptor_;
};

struct Fault {
    const char* name;
    double at;  ///< Seconds after the boards open, on Ann's board.
    std::function<void(FaultyLink& anns, FaultyLink& bobs)> strike;
    double frozenFor = 0;  ///< Ann's game stands still that long from then on.
    double lasts = 0;      ///< Seconds until the game can reach the server again.
    bool annLags = false;  ///< Ann's game stood still for 4 s as her board opened.
};

std::ostream& operator<<(std::ostream& out, const Fault& fault) {
    return out << fault.name;
}

Fault stall(const char* name, double at, std::vector<Direction> ways, double seconds, bool annLags = false) {
    return {.name = name,
            .at = at,
            .strike =
                [ways, seconds](FaultyLink& link, FaultyLink&) {
                    for (Direction way : ways) link.stall(way, std::chrono::milliseconds(std::lround(seconds * 1000)));
                },
            .lasts = seconds,
            .annLags = annLags};
}

/// Each game plays through a faulty link of its own, and Ann leads Bob by two lines to one.
class BadNetwork : public Arena, public testing::WithParamInterface<Fault> {
protected:
    ServerProcess server;
    FaultyLink annsLink{server.address()};
    FaultyLink bobsLink{server.address()};
    Racer& ann = addRacer(annsLink.address());
    Racer& bob = addRacer(bobsLink.address());
};

TEST_P(BadNetwork, BothGamesRecordTheOneResultThatALeadDeserves) {
    const Fault& fault = GetParam();
    startRace();
    if (fault.annLags) {
        ann.game().setPaused(true);
        run(4);
        ann.game().setPaused(false);
    }
    const auto opened = Clock::now();
    ann.game().swipe(ann.answer(1));
    ann.game().swipe(ann.answer(2));
    bob.game().swipe(bob.answer(0));
    runUntil([&] { return Clock::now() - opened >= std::chrono::duration<double>(fault.at); }, 75);
    fault.strike(annsLink, bobsLink);
    const auto faultOver = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(std::max(fault.lasts, fault.frozenFor)));
    if (fault.frozenFor > 0) {
        ann.game().setPaused(true);
        run(fault.frozenFor);
        ann.game().setPaused(false);
    }

    runUntil([&] { return ann.record().first == 1 && bob.record().first == 1; }, 150);
    // A game that was away hears the result soon after it reaches the server again, or after the minute and the wait
    // for the other final message.
    const auto due = std::max(faultOver, opened + 60s) + 15s;
    EXPECT_LT(Clock::now(), due) << "recorded late";
    // However long the fault, the lead that the server relayed wins, and the prize goes to one side.
    EXPECT_THAT(ann.record(), testing::Pair(1, 1));
    EXPECT_THAT(bob.record(), testing::Pair(1, 0));
    runUntil([&] { return ann.game().coins() + bob.game().coins() == 2 * kPurse; }, 10);
    EXPECT_EQ(ann.game().coins(), kAfterWin);
    EXPECT_EQ(bob.game().coins(), kAfterFee);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadNetwork,
    testing::Values(
        stall("AStallOf3sBothWaysNearTheEnd", 55, {Up, Down}, 3),
        stall("AStallOf7_6sBothWaysMidRace", 20, {Up, Down}, 7.6), stall("AStallOf9sBothWaysAt55s", 55, {Up, Down}, 9),
        stall("AStallOf11sBothWaysAt55s", 55, {Up, Down}, 11), stall("AnUplinkStallOf20sAt54s", 54, {Up}, 20),
        stall("ADownlinkStallOf20sAt50s", 50, {Down}, 20), stall("AStallOf60sBothWaysAt58s", 58, {Up, Down}, 60),
        stall("AnUplinkStallOf60sJustAfterTheMinute", 61, {Up}, 60), stall("AnUplinkStallOf5_3sMidRace", 20, {Up}, 5.3),
        stall("AnUplinkStallOf7_6sTenSecondsBeforeTheEnd", 50, {Up}, 7.6),
        stall("ALaggingLeadersUplinkStallOf20sAt54s", 54, {Up}, 20, true),
        Fault{.name = "AResetAtTheEnd", .at = 58, .strike = [](FaultyLink& link, FaultyLink&) { link.reset(0ms); }},
        Fault{.name = "BothResetMidRaceAndRefusedFor2s",
              .at = 30,
              .strike =
                  [](FaultyLink& anns, FaultyLink& bobs) {
                      anns.reset(2s);
                      bobs.reset(2s);
                  },
              .lasts = 2},
        Fault{.name = "TheLeaderFrozenFor30sAt56_5s",
              .at = 56.5,
              .strike = [](FaultyLink&, FaultyLink&) {},
              .frozenFor = 30}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

/// The server's wall clock is set back or forward in mid-race, between two scores of the same cells.
class ShiftedClock : public Arena, public testing::WithParamInterface<int> {
protected:
    WallClockShift shift;
    ServerProcess server{{}, shift.environment()};
    Racer& ann = addRacer(server.address());
    Racer& bob = addRacer(server.address());
};

TEST_P(ShiftedClock, ChangesNoTie) {
    startRace();
    ann.game().swipe(ann.answer(0));
    run(2);
    shift.set(std::chrono::seconds(GetParam()));
    run(1);
    bob.game().swipe(bob.answer(0));
    runUntil([&] { return ann.hasResult() && bob.hasResult(); }, 80);
    // Ann reached the score first, by the server's steady clock.
    EXPECT_THAT(ann.record(), testing::Pair(1, 1));
    EXPECT_THAT(bob.record(), testing::Pair(1, 0));
}

INSTANTIATE_TEST_SUITE_P(EitherWay, ShiftedClock, testing::Values(-30, 30),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param < 0 ? std::string("Back") : std::string("Forward");
                         });

}  // namespace
}  // namespace quorbly
