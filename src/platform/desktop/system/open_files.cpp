/*
 * Raises only the soft limit of open files, and only when it is below the fewest that the game
 * needs.
 */
#include "platform/desktop/system/open_files.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sys/resource.h>

namespace quorbly {

void allowOpenFiles() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
    const auto fewest = static_cast<rlim_t>(kFewestOpenFiles);
    if (limit.rlim_cur >= fewest) return;
    // A process may raise its soft limit as far as the hard one: 32 with a hard limit of 4096
    // becomes 64.
    if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= fewest) {
        limit.rlim_cur = fewest;
        if (setrlimit(RLIMIT_NOFILE, &limit) == 0) return;
    }
    throw std::runtime_error(fmt::format(
        "The system lets Quorbly open only {} files at once, and it needs {}. Raise the limit (for example with "
        "\"ulimit -n {}\" in the shell that starts the game) and start it again.",
        limit.rlim_max, kFewestOpenFiles, kFewestOpenFiles));
}

}  // namespace quorbly
