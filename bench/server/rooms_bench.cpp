// How quickly, and in how much memory, a real server on loopback relays the chat of many matches at once, also while
// players ask their rank on a full weekly leaderboard.
#include <algorithm>
#include <atomic>
#include <deque>
#include <fstream>
#include <random>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include "backend/storage/database.h"
#include "platform/desktop/network/curl_http.h"
#include "platform/desktop/network/web_socket_channels.h"
#include "platform/services/hosted/game_server.h"
#include "platform/services/storage/encrypted_preference_store.h"
#include "platform/services/storage/memory_store.h"
#include "platform/services/wire/routes.h"
#include "support/raw_room_client.h"
#include "support/server_process.h"

namespace quorbly {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr int kSeconds = 10;
constexpr auto kPatience = 10s;
// A message that has arrived waits for the next turn of the pump before it is timed, so this
// period is part of the measured latencies.
constexpr auto kPollPeriod = 200us;

/// Finds an opponent through the matchmaker, then times the opponent's messages, each of which is its sending time.
class Racer final : public GameServerListener {
public:
    // The listener is set before connect, so that no callback can be missed. The device and the
    // list of latencies are kept by reference and must outlive the racer, which must itself stay
    // in place because the server holds its address.
    Racer(ChannelTransport& channels, const std::string& url, DeviceSession& device, std::vector<double>& latenciesMs)
        : server_(channels, url, {}, device), latenciesMs_(latenciesMs) {
        server_.setListener(this);
        server_.connect("");
    }

    [[nodiscard]] bool matched() const { return !opponent_.empty(); }
    void dispatch() { server_.dispatch(std::chrono::steady_clock::now().time_since_epoch()); }
    // Needs a matched opponent. The clock's count is padded with spaces to 64 characters, and
    // std::stoll on the other side stops at the first space. Both racers live in one process, so
    // their steady clocks agree.
    void sendScore() {
        server_.sendPrivateChat(opponent_, fmt::format("{:<64}", Steady::now().time_since_epoch().count()));
    }

private:
    // The first link of a chain of callbacks: connect, list the rooms, then join the first one or
    // create one and join that. The results are not looked at; a step that fails leaves matched()
    // false, and gather() gives up when its wait runs out.
    void onConnectDone(RoomResult) override { server_.getRoomsInRange(1, 1); }
    void onGetMatchedRoomsDone(RoomResult, const std::vector<RoomInfo>& rooms) override {
        rooms.empty() ? server_.createRoom("race", "", 2, {{"p1tg", "0"}, {"p1gw", "0"}, {"pzid", "1"}})
                      : server_.joinRoom(rooms[0].id);
    }
    void onCreateRoomDone(RoomResult, const RoomInfo& room) override { server_.joinRoom(room.id); }
    void onUserJoinedRoom(const RoomInfo& room, const std::string&) override {
        // A room with one user is still waiting. With the users A and B, A finds itself at index 0
        // and takes index 1, while B takes index 0.
        if (room.users.size() == 2) opponent_ = room.users[room.users[0] == server_.userName() ? 1 : 0];
    }
    void onPrivateChatReceived(const std::string&, const std::string& text) override {
        const Steady::time_point sent{Steady::duration(std::stoll(text))};
        latenciesMs_.push_back(std::chrono::duration<double, std::milli>(Steady::now() - sent).count());
    }

    GameServer server_;
    std::vector<double>& latenciesMs_;
    std::string opponent_;
};

// Runs all the clients on one thread. Connections, callbacks and messages move on inside
// pumpUntil(), so each wait goes through it. gather() must succeed before race(), which divides by
// the number of racers.
class Crowd {
public:
    /// Every player is of a device of its own, which needs a credential first.
    bool gather(const std::string& address, std::int64_t rooms) {
        // A pair must meet before the next one starts, so no more than two racers look for an
        // opponent at a time.
        for (std::int64_t room = 0; room < rooms; ++room) {
            const std::string url = address + wire::kRoomsChannelPath;
            DeviceSession* first = newDevice(address);
            DeviceSession* second = newDevice(address);
            if (!first || !second) return false;
            // These references survive later additions, because a deque does not move its elements
            // when it grows at the end.
            const Racer& host = racers_.emplace_back(channels_, url, *first, latenciesMs_);
            const Racer& guest = racers_.emplace_back(channels_, url, *second, latenciesMs_);
            if (!pumpUntil([&] { return host.matched() && guest.matched(); })) return false;
        }
        return true;
    }

    /// Everybody sends a message a second, spread evenly. The latencies, sorted; none when a message is lost.
    std::vector<double> race() {
        const Steady::time_point start = Steady::now();
        const std::size_t total = racers_.size() * kSeconds;
        // With 1000 rooms there are 2000 racers, so a message goes out every 500 microseconds and
        // 20,000 in all.
        const auto spacing = Steady::duration(1s) / std::ssize(racers_);
        for (std::size_t sent = 0; sent < total; ++sent) {
            // Each due time is counted from the start, not from the message before, so a delay
            // does not shift the rest of the schedule. When a message is already overdue, this
            // returns without pumping.
            pumpUntil([&] { return Steady::now() >= start + spacing * static_cast<std::int64_t>(sent); });
            racers_[sent % racers_.size()].sendScore();
        }
        // Counts all that has arrived since the crowd was made, and nothing clears the list, so
        // race() holds for a single call. A lost message leaves the count short until the patience
        // runs out.
        if (!pumpUntil([&] { return latenciesMs_.size() == total; })) return {};
        std::ranges::sort(latenciesMs_);
        return latenciesMs_;
    }

private:
    struct Device {
        Device(Http& http, const std::string& address) : session(http, address, secrets) {}

        // The order matters: the secrets are built on the store and the session on the secrets,
        // and members are built in the order of their declaration.
        MemoryStore store;
        EncryptedPreferenceStore secrets{store, randomStoreSecret()};
        DeviceSession session;
    };

    /// Registered; null when that fails.
    DeviceSession* newDevice(const std::string& address) {
        DeviceSession& session = devices_.emplace_back(http_, address).session;
        bool registered = false;
        session.withCredential({tracked_, [&](const Answer<std::string>& answer) { registered = answer.ok(); }});
        return pumpUntil([&] { return registered; }) ? &session : nullptr;
    }

    // The condition is tested before the first sleep and once more at the end, so one that comes
    // true in the last turn still counts. Each call has its own deadline of 10 s.
    bool pumpUntil(const std::function<bool()>& done) {
        for (const auto deadline = Steady::now() + kPatience; !done() && Steady::now() < deadline;) {
            std::this_thread::sleep_for(kPollPeriod);
            http_.pump();
            channels_.pump();
            for (Racer& racer : racers_) racer.dispatch();
        }
        return done();
    }

    // Members are destroyed from the last to the first: the racers go before the latencies,
    // devices and channels that they refer to.
    CurlHttp http_;
    WebSocketChannels channels_;
    Tracked tracked_;
    std::deque<Device> devices_;
    std::vector<double> latenciesMs_;
    std::deque<Racer> racers_;
};

double peakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

void RelayChat(benchmark::State& state) {
    rlimit descriptors{};
    // The 2000 racers of 1000 rooms would pass a usual soft limit of 1024 descriptors.
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);

    // Every device here comes from one address.
    const ServerProcess server({"--devices-per-address", "0", "--connections-per-address", "0"});
    Crowd crowd;
    if (!crowd.gather(server.address(), state.range(0))) return state.SkipWithError("a pair did not meet");
    std::vector<double> latencies;
    for ([[maybe_unused]] auto iteration : state) latencies = crowd.race();
    if (latencies.empty()) return state.SkipWithError("a message was lost");
    state.counters["messages"] = static_cast<double>(latencies.size());
    state.counters["p50_ms"] = latencies[latencies.size() / 2];
    // race() returns the latencies sorted, so a percentile is an index: of 20,000, the 99th is at
    // 19,800.
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    state.counters["server_MB"] = peakMegabytes(server.pid());
}

BENCHMARK(RelayChat)->ArgName("rooms")->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Scores as a week's might be: most low, a few high.
void fillLeaderboard(const std::filesystem::path& database, std::int64_t scores) {
    backend::Database records(database, false);
    // The fixed seed gives the same scores on each run. The mean of the distribution is 999, and
    // about 2000 of 300,000 scores lie above 5000.
    std::mt19937 random(7);
    std::geometric_distribution<int> points(0.001);
    // One transaction for all the rows spares a commit for each.
    records.transaction([&] {
        for (std::int64_t entry = 0; entry < scores; ++entry) {
            // The padded number keeps the names distinct: entry 42 is Guest_0000000042.
            const std::string id = fmt::format("Guest_{:010}", entry);
            const std::string value =
                fmt::format(R"({{"user_id":"{0}","username":"{0}","fbid":"","score":{1}}})", id, points(random));
            records.run("INSERT INTO records VALUES ('weekly_leaderboard', ?, ?)", {id, value});
        }
    });
}

/// Asks its rank over and over on one connection, as a device of its own, and times each answer.
class Ranker {
public:
    // Registers at once. A failure leaves the credential empty, which registered() reports, rather
    // than throwing.
    Ranker(const std::string& address, std::atomic<bool>& going)
        : credential_(RawRoomClient::registerDevice(address, "127.0.0.1").value_or("")),
          port_(static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)))),
          going_(going) {}

    [[nodiscard]] bool registered() const { return !credential_.empty(); }
    /// On a connection of its own, opened now, since the server closes one that has waited long for a request.
    void run() {
        boost::beast::error_code refused;
        socket_.connect({boost::asio::ip::make_address("127.0.0.1"), port_}, refused);
        if (refused) return;
        // Seeded from the credential, so that the rankers do not all ask for the same scores in
        // the same order.
        std::mt19937 random(std::hash<std::string>()(credential_));
        std::uniform_int_distribution<int> score(0, 5000);
        // The flag is read between questions, so one under way is finished and timed first. A
        // failed question ends this ranker, and the times gathered until then still count.
        while (going_) {
            const auto start = Steady::now();
            if (!ask(score(random))) return;
            latenciesMs_.push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
        }
    }
    // To be read once the thread in run() has been joined, since nothing guards the list.
    [[nodiscard]] const std::vector<double>& latenciesMs() const { return latenciesMs_; }

private:
    std::optional<int> ask(int score) {
        namespace http = boost::beast::http;
        http::request<http::string_body> request(http::verb::post, "/v1/functions/GetMyRank", 11);
        request.set(http::field::host, "bench");
        request.set(http::field::authorization, "Bearer " + credential_);
        request.body() = fmt::format(R"({{"myscore":{}}})", score);
        request.prepare_payload();
        boost::beast::error_code error;
        http::write(socket_, request, error);
        http::response<http::string_body> response;
        // The buffer is a member because a read may take in more bytes than one answer, and the
        // next read on this connection must begin with them.
        if (!error) http::read(socket_, buffer_, response, error);
        if (error || response.result() != http::status::ok) return std::nullopt;
        return nlohmann::json::parse(response.body()).at("rank").get<int>();
    }

    std::string credential_;
    std::uint16_t port_;
    std::atomic<bool>& going_;
    // Declared before the socket, which is built from it and must be destroyed first.
    boost::asio::io_context io_;
    boost::asio::ip::tcp::socket socket_{io_};
    boost::beast::flat_buffer buffer_;
    std::vector<double> latenciesMs_;
};

void RelayChatWhileRanking(benchmark::State& state) {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);

    ServerProcess server({"--devices-per-address", "0", "--connections-per-address", "0"});
    // The server is down while its database is filled, so it starts with the scores in place. Its
    // address is asked for only after the new start.
    server.kill();
    const std::filesystem::path database = server.dataFolder() / "backend.db";
    fillLeaderboard(database, state.range(1));
    server.start();

    std::atomic<bool> going = true;
    // A deque, because a ranker cannot be moved and its thread keeps a reference to it.
    std::deque<Ranker> rankers;
    for (std::int64_t ranker = 0; ranker < state.range(2); ++ranker) {
        if (!rankers.emplace_back(server.address(), going).registered()) {
            return state.SkipWithError("a ranking device could not register");
        }
    }
    Crowd crowd;
    if (!crowd.gather(server.address(), state.range(0))) return state.SkipWithError("a pair did not meet");
    std::vector<double> latencies;
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<std::jthread> asking;
        for (Ranker& ranker : rankers) asking.emplace_back([&ranker] { ranker.run(); });
        latencies = crowd.race();
        // Must come before the end of this scope, where each std::jthread joins its thread: with
        // the flag still true, the join would wait on rankers that go on asking. Once the loop is
        // over, no thread writes to the latencies any more.
        going = false;
    }
    if (latencies.empty()) return state.SkipWithError("a message was lost");
    std::vector<double> ranks;
    for (const Ranker& ranker : rankers)
        ranks.insert(ranks.end(), ranker.latenciesMs().begin(), ranker.latenciesMs().end());
    if (ranks.empty()) return state.SkipWithError("no rank was answered");
    std::ranges::sort(ranks);
    state.counters["p50_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    // Divides by the planned 10 s of sending, not by the measured length of the race.
    state.counters["ranks_per_s"] = static_cast<double>(ranks.size()) / kSeconds;
    state.counters["rank_p50_ms"] = ranks[ranks.size() / 2];
    state.counters["rank_p99_ms"] = ranks[ranks.size() * 99 / 100];
    state.counters["server_MB"] = peakMegabytes(server.pid());
    // Decimal megabytes, whereas server_MB counts 1024 kilobytes to each.
    state.counters["db_MB"] = static_cast<double>(std::filesystem::file_size(database)) / 1e6;
}

BENCHMARK(RelayChatWhileRanking)
    ->ArgNames({"rooms", "scores", "rankers"})
    ->Args({1000, 300'000, 4})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quorbly
