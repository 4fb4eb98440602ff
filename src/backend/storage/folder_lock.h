// Keeps a second server off a data folder that one is serving from. Two would split the rooms between them, so that
// their players never meet, and would wait on each other's writes.
#pragma once

#include <filesystem>

namespace quorbly::backend {

/// The lock's name in the data folder.
inline constexpr char kLockFileName[] = "server.lock";

class FolderLock {
public:
    /// Throws, naming the folder, when another process holds it. The lock goes with this object or the process.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

}  // namespace quorbly::backend
