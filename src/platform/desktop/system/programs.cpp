/*
 * Starts a program found through PATH and, in runProgram, waits for that same child.
 */
#include "platform/desktop/system/programs.h"

#include <algorithm>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorbly {

std::optional<pid_t> startProgram(std::vector<std::string> command) {
    // The extra null ends the list for posix_spawnp. The other pointers lead into `command`, which
    // outlives the call.
    std::vector<char*> arguments(command.size() + 1, nullptr);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
    pid_t child = 0;
    if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) return std::nullopt;
    return child;
}

bool runProgram(std::vector<std::string> command) {
    const std::optional<pid_t> child = startProgram(std::move(command));
    int status = 0;
    // A child that a signal ended counts as failed.
    return child && waitpid(*child, &status, 0) == *child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace quorbly
