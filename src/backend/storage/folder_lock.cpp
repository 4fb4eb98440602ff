/*
 * Holds an exclusive `flock` on a file in the data folder from construction to destruction, and
 * fails at once rather than wait when another holder has it.
 */
#include "backend/storage/folder_lock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace quorbly::backend {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / kLockFileName;
    // Without O_CLOEXEC, a program that the server started would keep the folder locked after it has gone.
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int code = errno;
    // A constructor that throws gets no destructor call, so the descriptor is closed here; `errno`
    // is saved first because `close` may change it.
    close(descriptor_);
    if (code == EWOULDBLOCK) {
        throw std::runtime_error(
            fmt::format("another server is serving from {}, and it holds {}", folder.string(), file.string()));
    }
    throw std::system_error(code, std::generic_category(), "cannot lock " + file.string());
}

FolderLock::~FolderLock() {
    // Closing gives up the lock but leaves the file, so its presence alone does not mean that the
    // folder is in use.
    close(descriptor_);
}

}  // namespace quorbly::backend
