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
#include "support/temp_folder.h"

namespace quorbly {

/// How a quorbly-server that was meant to refuse to start ended.
struct Refused {
    bool started = false;  ///< It printed its address, and was killed.
    int status = 0;
    std::string output;  ///< Both of its streams.
};

/// Runs quorbly-server to its end, or until it says that it listens. Under root it runs without the power to override
/// file permissions, so that a read-only file is as read-only to it as to any other user.
inline Refused runServer(std::vector<std::string> arguments) {
    std::vector<std::string> command{programFolder() / "quorbly-server"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
        prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    Refused result;
    pollfd readable{ends[0], POLLIN};
    char c = 0;
    while (!result.started && poll(&readable, 1, 30'000) > 0 && read(ends[0], &c, 1) == 1) {
        result.output += c;
        result.started = result.output.find("Listening on") != std::string::npos;
    }
    close(ends[0]);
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

    void kill() { end(SIGKILL); }
    /// Whether SIGTERM ended it with status 0.
    bool stop() { return end(SIGTERM); }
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

    /// After `kill` or `stop`, starts it again with the same address and records.
    void start() {
        const std::string listen = address_.empty() ? "127.0.0.1:0" : address_.substr(address_.rfind('/') + 1);
        std::vector<std::string> command{programFolder() / "quorbly-server", "--listen", listen, "--data-dir",
                                         data_.path()};
        command.insert(command.end(), arguments_.begin(), arguments_.end());
        const int output = spawn(std::move(command));
        const std::string line = firstLine(output);
        close(output);
        if (line.find("http://") == std::string::npos) {
            kill();
            throw std::runtime_error("quorbly-server did not start");
        }
        address_ = line.substr(line.find("http://"));
    }

private:
    /// The read end of the server's standard output.
    int spawn(std::vector<std::string> command) {
        std::vector<char*> argv;
        for (std::string& argument : command) argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<std::string> variables = environment_;
        variables.push_back(fmt::format("QUORBLY_OPERATOR_TOKEN={}", kOperatorToken));
        std::vector<char*> environment;
        for (std::string& variable : variables) environment.push_back(variable.data());
        environment.push_back(nullptr);
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no server behind.
            dup2(ends[1], STDOUT_FILENO);
            execve(argv[0], argv.data(), environment.data());
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        return ends[0];
    }

    static std::string firstLine(int descriptor) {
        constexpr int kPatienceMs = 30'000;
        std::string line;
        pollfd readable{descriptor, POLLIN};
        for (char c = 0; poll(&readable, 1, kPatienceMs) > 0 && read(descriptor, &c, 1) == 1 && c != '\n';) line += c;
        return line;
    }

    bool end(int signal) {
        if (pid_ <= 0) return false;
        ::kill(pid_, signal);
        freeze(false);
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    TempFolder data_;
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
