// A real quorbly-server on a free loopback port, for the length of one test.
// A target that uses it needs `add_dependencies(TARGET quorbly-server)` and links quorbly_desktop.
#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/system/folders.h"
#include "platform/engine/core/files.h"
#include "support/temp_folder.h"

namespace quorbly {

/// How a quorbly-server that was meant to refuse to start ended.
struct Refused {
    bool started = false;  ///< It printed its address, and was killed.
    int status = 0;
    std::string output;  ///< Both of its streams.
};

/// How `spawnServer` starts it.
struct Spawning {
    /// In place of this process's environment, when set.
    std::optional<std::vector<std::string>> environment;
    /// Its standard error goes to the pipe as well as its standard output.
    bool bothStreams = false;
    /// Else its standard error goes to this file, when set.
    std::optional<std::filesystem::path> errors;
    /// Under root it runs without the power to override file permissions, so that a read-only file is as read-only to
    /// it as to any other user.
    bool asPlainUser = false;
};

/// Starts quorbly-server with these arguments, which dies with this process. Its pid, and the read end of a pipe from
/// its output.
inline std::pair<pid_t, int> spawnServer(std::vector<std::string> arguments, const Spawning& how) {
    std::vector<std::string> command{programFolder() / "quorbly-server"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = how.environment.value_or(std::vector<std::string>{});
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no server behind.
        if (how.asPlainUser) {
            prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
            prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH);
        }
        dup2(ends[1], STDOUT_FILENO);
        if (how.bothStreams) dup2(ends[1], STDERR_FILENO);
        if (how.errors) dup2(open(how.errors->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600), STDERR_FILENO);
        how.environment ? execve(argv[0], argv.data(), environment.data()) : execv(argv[0], argv.data());
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    return {pid, ends[0]};
}

/// Runs quorbly-server to its end, or until it says that it listens, as a plain user would.
inline Refused runServer(std::vector<std::string> arguments) {
    const auto [pid, output] = spawnServer(std::move(arguments), {.bothStreams = true, .asPlainUser = true});
    Refused result;
    pollfd readable{output, POLLIN};
    char c = 0;
    while (!result.started && poll(&readable, 1, 30'000) > 0 && read(output, &c, 1) == 1) {
        result.output += c;
        result.started = result.output.find("Listening on") != std::string::npos;
    }
    close(output);
    if (result.started) ::kill(pid, SIGKILL);
    waitpid(pid, &result.status, 0);
    return result;
}

class ServerProcess {
public:
    static constexpr char kOperatorToken[] = "the-operator-of-this-test";

    /// `arguments` are added to the command line, as in `{"--content", folder}`, and `environment` to the operator's
    /// token in the environment, as in `{"NAME=VALUE"}`.
    explicit ServerProcess(std::vector<std::string> arguments = {}, std::vector<std::string> environment = {})
        : arguments_(std::move(arguments)), environment_(std::move(environment)) {
        start();
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { kill(); }

    /// Such as "http://127.0.0.1:41234".
    [[nodiscard]] const std::string& address() const { return address_; }
    [[nodiscard]] const std::filesystem::path& dataFolder() const { return data_.path(); }
    [[nodiscard]] pid_t pid() const { return pid_; }

    void kill() { (void)end(SIGKILL); }
    /// Whether SIGTERM ended it with status 0.
    bool stop() { return exited(end(SIGTERM), 0); }
    /// Sends the signal and waits for the end: the exit status, or 128 and the number of the signal that killed it.
    int endBy(int number) { return statusOf(end(number)); }
    /// What it has written to its standard error, where it logs.
    [[nodiscard]] std::string log() const { return readFile(logs_.path() / "server.log").value_or(""); }
    void signal(int number) const {
        if (pid_ > 0) ::kill(pid_, number);
    }
    /// Nothing while it runs; then whether it ended with status 0.
    std::optional<bool> endedCleanly() {
        int status = 0;
        if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = 0;
            ended_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        return pid_ > 0 ? std::nullopt : ended_;
    }
    /// While frozen, it takes connections and never answers.
    void freeze(bool frozen = true) const {
        if (pid_ > 0) ::kill(pid_, frozen ? SIGSTOP : SIGCONT);
    }

    /// After `kill` or `stop`, starts it again with the same address and records. A `--listen` among the arguments
    /// stands in place of a free loopback port.
    void start() {
        std::string listen = address_.empty() ? "127.0.0.1:0" : address_.substr(address_.rfind('/') + 1);
        std::vector<std::string> arguments{"--data-dir", data_.path()};
        for (auto each = arguments_.begin(); each != arguments_.end(); ++each) {
            if (*each == "--listen" && std::next(each) != arguments_.end()) {
                if (address_.empty()) listen = *std::next(each);
                ++each;
                continue;
            }
            arguments.push_back(*each);
        }
        arguments.insert(arguments.begin(), {"--listen", listen});
        std::vector<std::string> variables = environment_;
        variables.push_back(fmt::format("QUORBLY_OPERATOR_TOKEN={}", kOperatorToken));
        const auto [pid, output] = spawnServer(
            std::move(arguments), {.environment = std::move(variables), .errors = logs_.path() / "server.log"});
        pid_ = pid;
        const std::string line = firstLine(output);
        close(output);
        if (line.find("http://") == std::string::npos) {
            kill();
            throw std::runtime_error("quorbly-server did not start");
        }
        address_ = line.substr(line.find("http://"));
    }

private:
    static std::string firstLine(int descriptor) {
        constexpr int kPatienceMs = 30'000;
        std::string line;
        pollfd readable{descriptor, POLLIN};
        for (char c = 0; poll(&readable, 1, kPatienceMs) > 0 && read(descriptor, &c, 1) == 1 && c != '\n';) line += c;
        return line;
    }

    static bool exited(std::optional<int> status, int code) {
        return status && WIFEXITED(*status) && WEXITSTATUS(*status) == code;
    }
    static int statusOf(std::optional<int> status) {
        if (!status) return -1;
        return WIFEXITED(*status) ? WEXITSTATUS(*status) : 128 + WTERMSIG(*status);
    }

    /// What waitpid tells, or nothing when it was not running.
    std::optional<int> end(int signal) {
        if (pid_ <= 0) return std::nullopt;
        ::kill(pid_, signal);
        freeze(false);
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        return status;
    }

    TempFolder data_;
    TempFolder logs_;
    std::vector<std::string> arguments_;
    std::vector<std::string> environment_;
    std::string address_;
    pid_t pid_ = 0;
    std::optional<bool> ended_;
};

#ifdef QUORBLY_WALL_CLOCK_SHIFT_LIBRARY
/// The wall clock of a server started with `environment()` stands as many seconds ahead as this says, while its steady
/// clock runs on (tests/support/wall_clock_shift.cpp).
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
#endif

}  // namespace quorbly
