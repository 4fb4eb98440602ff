#include "platform/desktop/storage/data_folder.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/engine/core/files.h"

namespace quorbly {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreFile = "preferences.db";
constexpr const char* kSecretFile = "secret";
constexpr mode_t kOwnerOnly = 0600;

std::system_error failure(int code, std::string_view action, const fs::path& path) {
    return {code, std::generic_category(), fmt::format("Cannot {} {}", action, path.string())};
}

int openLockFile(const fs::path& folder) {
    fs::create_directories(folder);
    // Without O_CLOEXEC, a browser that the game starts would hold the lock after the game has gone.
    const int descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (descriptor < 0) throw failure(errno, "use", folder);
    return descriptor;
}

/// The secret is on disk before anything is encrypted with it.
StoreSecret createSecret(const fs::path& file) {
    const StoreSecret secret = randomStoreSecret();
    fs::remove(file);
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly);
    if (descriptor < 0) throw failure(errno, "create", file);
    const bool written =
        write(descriptor, secret.data(), secret.size()) == std::ssize(secret) && fsync(descriptor) == 0;
    const int code = errno;
    close(descriptor);
    if (!written) throw failure(code, "write", file);
    return secret;
}

StoreSecret secretOf(const fs::path& folder) {
    const fs::path file = folder / kSecretFile;
    const std::optional<std::string> bytes = readFile(file);
    if (!bytes && fs::exists(file)) throw failure(EACCES, "read", file);
    if (StoreSecret secret{}; bytes && bytes->size() == secret.size()) {
        std::ranges::copy(*bytes, secret.begin());
        return secret;
    }
    // Under a new secret every value would read as its default, and then be overwritten.
    if (fs::exists(folder / kStoreFile)) throw DamagedStore("its secret is lost");
    return createSecret(file);
}

/// Moves the store into a new subfolder, together with the secret that can still open its values.
fs::path moveStoreAside(const fs::path& folder) {
    fs::path aside;
    for (int number = 1; aside.empty() || !fs::create_directory(aside); ++number) {
        aside = folder / fmt::format("damaged-{}", number);
    }
    const std::string store = kStoreFile;
    for (const std::string& name : {store + "-wal", store + "-shm", store, std::string{kSecretFile}}) {
        if (fs::exists(folder / name)) fs::rename(folder / name, aside / name);
    }
    return aside;
}

}  // namespace

DataFolder::Lock::Lock(const fs::path& folder) : descriptor_(openLockFile(folder)) {
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int code = errno;
    close(descriptor_);
    if (code != EWOULDBLOCK) throw failure(code, "lock", folder);
    throw std::runtime_error(fmt::format("Quorbly is already running with the data in {}", folder.string()));
}

DataFolder::Lock::~Lock() {
    close(descriptor_);
}

DataFolder::DataFolder(fs::path root, const Log& log) : root_(std::move(root)), lock_(root_) {
    fs::create_directories(persistent());
    try {
        openStores(log);
    } catch (const DamagedStore& damage) {
        damageNotice_ = fmt::format("The saved game is damaged ({}). It was moved to {}, and a new game starts.",
                                    damage.what(), moveStoreAside(root_).string());
        log.error("{}", *damageNotice_);
        openStores(log);
    }
}

void DataFolder::openStores(const Log& log) {
    const StoreSecret secret = secretOf(root_);
    plain_ = std::make_unique<SqliteStore>(root_ / kStoreFile, log);
    encrypted_ = std::make_unique<EncryptedPreferenceStore>(*plain_, secret);
    deviceId_ = deriveId(secret, "device");
}

}  // namespace quorbly
