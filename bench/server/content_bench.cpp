// How much memory a real server on loopback spends on many phones that download a content file slowly at once, as
// they do after a new content set is published.
#include <filesystem>
#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "platform/services/wire/routes.h"
#include "support/server_process.h"

namespace quorbly {
namespace {

using namespace std::chrono_literals;

constexpr const char* kFile = "game_data.json";
constexpr auto kReadingTime = 10s;
constexpr auto kReadPeriod = 100ms;
/// Ten times a second: a phone on a poor network.
constexpr std::size_t kBytesPerRead = 1024;

// Reads the file word by word until the field's name, whose colon is part of the word, and takes
// the number after it. The kernel gives kilobytes, so 2048 becomes 2. A field that is not found,
// or a process that is gone, gives 0.
double megabytesOf(pid_t process, const char* field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kilobytes;
    }
    return kilobytes / 1024;
}

/// A connection that asks for the file and then reads it a little at a time.
class SlowReader {
public:
    explicit SlowReader(int port) {
        const int smallBuffer = 16 * 1024;
        // Must come before connect, because the receive buffer bounds the window that TCP offers
        // from the handshake on. With a large buffer the kernel would take in much of the file at
        // once, and the server would have less waiting to be sent.
        setsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &smallBuffer, sizeof smallBuffer);
        const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        connected_ = connect(descriptor_, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0;
        const std::string request =
            fmt::format("GET {}{} HTTP/1.1\r\nHost: bench\r\nConnection: close\r\n\r\n", wire::kContentPath, kFile);
        // From here on, connected_ means that the request went out as well. MSG_NOSIGNAL turns a
        // closed connection into an error instead of a signal that ends the benchmark.
        connected_ = connected_ && send(descriptor_, request.data(), request.size(), MSG_NOSIGNAL) > 0;
    }
    // The object owns its descriptor, and a copy would close it a second time.
    SlowReader(const SlowReader&) = delete;
    SlowReader& operator=(const SlowReader&) = delete;
    ~SlowReader() { close(descriptor_); }

    [[nodiscard]] bool connected() const { return connected_; }
    // Does not wait, since one thread serves all the readers in turn. No data yet, the end of the
    // answer and an error all count as 0 bytes.
    std::size_t readSome() {
        char buffer[kBytesPerRead];
        const ssize_t count = recv(descriptor_, buffer, sizeof buffer, MSG_DONTWAIT);
        return count > 0 ? static_cast<std::size_t>(count) : 0;
    }

private:
    int descriptor_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool connected_ = false;
};

void SlowDownloads(benchmark::State& state) {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);

    const TempFolder content;
    std::filesystem::copy_file(assetFolder() / "GameData" / kFile, content.path() / kFile);
    // Every phone here comes from one address.
    const ServerProcess server({"--content", content.path(), "--connections-per-address", "0"});
    // The port is what follows the last colon, so colons earlier in the address do no harm.
    const int port = std::stoi(server.address().substr(server.address().rfind(':') + 1));
    const double before = megabytesOf(server.pid(), "VmRSS:");
    std::size_t received = 0;
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<std::unique_ptr<SlowReader>> readers;
        for (std::int64_t reader = 0; reader < state.range(0); ++reader) {
            readers.push_back(std::make_unique<SlowReader>(port));
            if (!readers.back()->connected()) return state.SkipWithError("a reader could not connect");
        }
        // At one read in 100 ms there are at most 100 rounds in the 10 s, so a reader takes at
        // most 102,400 bytes.
        for (const auto end = std::chrono::steady_clock::now() + kReadingTime;
             std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(kReadPeriod);
            for (const auto& reader : readers) received += reader->readSome();
        }
    }
    if (received == 0) return state.SkipWithError("nothing arrived");
    state.counters["before_MB"] = before;
    state.counters["peak_MB"] = megabytesOf(server.pid(), "VmHWM:");
    // The peak covers the server's whole life, its start included, while the subtracted value is
    // what it held just before the first reader.
    state.counters["growth_MB"] = megabytesOf(server.pid(), "VmHWM:") - before;
    state.counters["file_KB"] = static_cast<double>(std::filesystem::file_size(content.path() / kFile)) / 1024;
}

// One iteration, because a peak never falls and a second run would inherit it. Real time, because
// this thread mostly sleeps.
BENCHMARK(SlowDownloads)->ArgName("readers")->Arg(500)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quorbly
