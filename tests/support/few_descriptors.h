// Runs code as a process does that has used up its open files, in a child so that the test's own process is spared.
#pragma once

#include <cstdio>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace quorbly {

/// The sanitizers' own checks open descriptors (a pipe to probe memory), so they fail in a process that has none left.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kChecksNeedDescriptors = true;
#else
inline constexpr bool kChecksNeedDescriptors = false;
#endif

/// Lowers the limit of open files, then takes every descriptor left, so that the next open fails as it does under
/// a low `ulimit -n`. Only for a child process, such as the body of EXPECT_EXIT.
inline void useUpDescriptors() {
    constexpr rlim_t kLimit = 64;
    const rlimit limit{kLimit, kLimit};
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) std::_Exit(3);
    while (dup(STDIN_FILENO) >= 0) {
    }
}

/// Ends the child with what `run` throws on its standard error, or with code 0 when it throws nothing.
template <class Run>
[[noreturn]] void reportWhatItThrows(Run run) {
    try {
        run();
    } catch (const std::exception& error) {
        std::fputs(error.what(), stderr);
        std::_Exit(1);
    }
    std::_Exit(0);
}

}  // namespace quorbly
