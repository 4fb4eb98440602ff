// The game beside an empty window. Targets: the first frame and the peak memory within 1.5 times the empty window's,
// and Home within 300 ms more. It needs a display; scripts/bench supplies one where there is none.
#include <csignal>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/system/folders.h"
#include "support/temp_folder.h"

namespace quorbly {
namespace {

// `milliseconds` fills in the order of the awaited lines, so its size tells how many of them
// appeared.
struct Start {
    std::vector<double> milliseconds;  ///< Until each awaited line.
    double peakMegabytes = 0;
};

// Runs the program with its stderr on a pipe and times the lines from just before the fork. A
// program that ends early leaves `milliseconds` short, so the caller must check its size before
// indexing.
Start watchStart(const char* program, const std::filesystem::path& data, const std::vector<std::string>& lines) {
    int ends[2];
    if (pipe(ends) != 0) return {};
    const auto begin = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDERR_FILENO);
        execl((programFolder() / program).c_str(), program, "--verbose", "--data-dir", data.c_str(), nullptr);
        // Reached only when `execl` fails; `_exit` skips the exit handlers copied from the parent.
        _exit(1);
    }
    // While the parent held this end open, `read` would never report the end of the log.
    close(ends[1]);

    Start start;
    std::string log;
    char buffer[4096];
    for (ssize_t count = 0; (count = read(ends[0], buffer, sizeof buffer)) > 0;) {
        log.append(buffer, count);
        // The search covers the whole log because a line may be split between two reads, and one
        // read may bring several awaited lines.
        while (start.milliseconds.size() < lines.size() &&
               log.find(lines[start.milliseconds.size()]) != std::string::npos) {
            start.milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
            if (start.milliseconds.size() < lines.size()) continue;
            // The program runs on for a second before it is stopped, and that second counts
            // towards its peak memory.
            sleep(1);
            kill(child, SIGTERM);
        }
    }
    close(ends[0]);
    rusage usage{};
    wait4(child, nullptr, 0, &usage);
    // Linux gives `ru_maxrss` in kilobytes: 204800 becomes 200.
    start.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    return start;
}

void startUp(benchmark::State& state) {
    const TempFolder data;
    const auto record = [&state](const char* name, double value) {
        // Adds up the iterations, and the flag divides the sum by their number: six starts summing
        // to 1200 ms show as 200.
        state.counters[name] = {state.counters[name].value + value, benchmark::Counter::kAvgIterations};
    };
    for ([[maybe_unused]] auto iteration : state) {
        const Start empty = watchStart("quorbly-empty-window", data.path(), {"first frame"});
        const Start game = watchStart("quorbly", data.path(), {"first frame", "ReadyGameData"});
        if (empty.milliseconds.size() != 1 || game.milliseconds.size() != 2)
            return state.SkipWithError("no window opened");
        record("empty_frame_ms", empty.milliseconds[0]);
        record("first_frame_ms", game.milliseconds[0]);
        record("home_ms", game.milliseconds[1]);
        record("empty_MB", empty.peakMegabytes);
        record("game_MB", game.peakMegabytes);
    }
}
BENCHMARK(startUp)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorbly
