#include "platform/desktop/storage/data_folder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine/core/files.h"

namespace quorbly {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreFile = "preferences.db";
constexpr const char* kSecretFile = "secret";
/// The files that make the store; the secret that opens them is kept beside them.
constexpr std::array<const char*, 3> kStoreFiles{kStoreFile, "preferences.db-wal", "preferences.db-shm"};
constexpr mode_t kOwnerOnly = 0600;

std::system_error failure(int code, std::string_view action, const fs::path& path) {
    return {code, std::generic_category(), fmt::format("Cannot {} {}", action, path.string())};
}

/// What the player is told when the folder cannot be made, locked or written, with what to do about it.
std::runtime_error unusable(const fs::path& folder, const std::exception& error) {
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    return std::runtime_error(
        fmt::format("The data folder {} cannot be used ({}). Make sure that it is a folder that you may write to, on a "
                    "disk with room, or start the game with --data-dir and a folder of your own.",
                    folder.string(), system ? system->code().message() : std::string{error.what()}));
}

int openLockFile(const fs::path& folder) {
    fs::create_directories(folder);
    // Without O_CLOEXEC, a browser that the game starts would hold the lock after the game has gone.
    const int descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (descriptor < 0) throw failure(errno, "use", folder);
    return descriptor;
}

/// Another game has the folder.
struct FolderTaken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What stands where a file of the store should be, when it is something else; empty for a file or nothing.
std::string_view kindOtherThanFile(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return {};
    if (S_ISDIR(status.st_mode)) return "a folder";
    if (S_ISFIFO(status.st_mode)) return "a named pipe";
    if (S_ISSOCK(status.st_mode)) return "a socket";
    return "a device";
}

/// Each file of the store must be a plain file, or missing: SQLite would wait on a pipe, and take a device or a
/// folder for an empty store.
void requireFiles(const fs::path& folder) {
    std::array<const char*, kStoreFiles.size() + 1> names{kSecretFile};
    std::ranges::copy(kStoreFiles, names.begin() + 1);
    for (const char* name : names) {
        const fs::path path = folder / name;
        if (const std::string_view kind = kindOtherThanFile(path); !kind.empty()) {
            throw std::runtime_error(fmt::format("{} is {}, where the game keeps a file", path.string(), kind));
        }
    }
}

void writeSecret(const fs::path& file, const StoreSecret& secret) {
    fs::remove(file);
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly);
    if (descriptor < 0) throw failure(errno, "create", file);
    const bool written =
        write(descriptor, secret.data(), secret.size()) == std::ssize(secret) && fsync(descriptor) == 0;
    const int code = errno;
    close(descriptor);
    if (!written) throw failure(code, "write", file);
}

/// Nothing when the file is missing. It is read through a descriptor that never waits, whatever stands there.
std::optional<std::string> readSecret(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) return std::nullopt;
    if (descriptor < 0) throw failure(errno, "read", file);
    std::string bytes(StoreSecret{}.size() + 1, '\0');
    const ssize_t length = read(descriptor, bytes.data(), bytes.size());
    const int code = errno;
    close(descriptor);
    if (length < 0) throw failure(code, "read", file);
    bytes.resize(static_cast<std::size_t>(length));
    return bytes;
}

StoreSecret secretOf(const fs::path& folder) {
    const fs::path file = folder / kSecretFile;
    const std::optional<std::string> bytes = readSecret(file);
    if (StoreSecret secret{}; bytes && bytes->size() == secret.size()) {
        std::ranges::copy(*bytes, secret.begin());
        return secret;
    }
    // Under a new secret every value would read as its default, and then be overwritten.
    if (fs::exists(folder / kStoreFile)) throw DamagedStore("its secret is lost");
    // The secret is on disk before anything is encrypted with it.
    const StoreSecret secret = randomStoreSecret();
    writeSecret(file, secret);
    return secret;
}

fs::path newDamagedFolder(const fs::path& folder) {
    fs::path aside;
    for (int number = 1; aside.empty() || !fs::create_directory(aside); ++number) {
        aside = folder / fmt::format("damaged-{}", number);
    }
    return aside;
}

/// Puts the store, with a copy of the secret that can still open its values, into a new subfolder. The secret stays,
/// so that whatever is taken over from the store still opens. A copy is whole between two commits.
fs::path putStoreAside(const fs::path& folder, bool move) {
    fs::path aside = newDamagedFolder(folder);
    for (const char* name : kStoreFiles) {
        if (!fs::exists(folder / name)) continue;
        if (move) {
            fs::rename(folder / name, aside / name);
        } else {
            fs::copy_file(folder / name, aside / name);
        }
    }
    if (fs::exists(folder / kSecretFile)) fs::copy_file(folder / kSecretFile, aside / kSecretFile);
    return aside;
}

}  // namespace

DataFolder::Lock::Lock(const fs::path& folder) : descriptor_(openLockFile(folder)) {
    folder_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int code = errno;
    close(descriptor_);
    if (folder_ >= 0) close(folder_);
    if (code != EWOULDBLOCK) throw failure(code, "lock", folder);
    throw FolderTaken(fmt::format(
        "Quorbly is already running with the data in {}. Switch to that window, or close it before you start the game "
        "again.",
        folder.string()));
}

DataFolder::Lock::~Lock() {
    close(descriptor_);
    close(folder_);
}

DataFolder::Place DataFolder::Lock::placeOf(const fs::path& folder) const {
    struct stat opened {};
    struct stat named {};
    if (fstat(folder_, &opened) != 0 || opened.st_nlink == 0) return Place::Deleted;
    const bool here =
        stat(folder.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
    return here ? Place::Here : Place::Moved;
}

fs::path DataFolder::Lock::whereNow() const {
    std::error_code unknown;
    return fs::read_symlink(fmt::format("/proc/self/fd/{}", folder_), unknown);
}

DataFolder::DataFolder(fs::path root, const Log& log) : root_(std::move(root)), log_(log) {
    try {
        lock_.emplace(root_);
    } catch (const std::system_error& error) {
        throw unusable(root_, error);
    }
    try {
        fs::create_directories(persistent());
        try {
            requireFiles(root_);
            openStores(log);
        } catch (const DamagedStore& damage) {
            recover(damage.what(), log);
        }
    } catch (const std::exception& error) {
        throw unusable(root_, error);
    }
    encrypted_->reportDamageTo([this](std::string_view key) { keepDamagedValue(key); });
    plain_->checkFolderWith([this] { return keepInPlace(); });
}

std::string DataFolder::keepInPlace() {
    const Place place = lock_ ? lock_->placeOf(root_) : Place::Deleted;
    if (place == Place::Here && !remaking_) return {};
    // The open files follow a folder that was moved, so the saves go on there; nothing is made at the old path.
    if (place == Place::Moved) {
        if (!std::exchange(movedTold_, true)) {
            log_.error("The data folder {} was moved to {} while the game runs; the game goes on saving in it there",
                       root_.string(), lock_->whereNow().string());
        }
        return {};
    }
    try {
        makeAgain();
        return {};
    } catch (const FolderTaken&) {
        plain_->unsaveAll();
        return "the data folder was deleted, and another game has opened the one made in its place";
    } catch (const std::exception& error) {
        plain_->unsaveAll();
        const auto* system = dynamic_cast<const std::system_error*>(&error);
        return fmt::format("the data folder was deleted, and cannot be made again ({})",
                           system ? system->code().message() : std::string{error.what()});
    }
}

/// The values are all in memory, so the whole saved game is written again into a folder made anew. A step that fails
/// is tried again at the next commit, in the folder already made.
void DataFolder::makeAgain() {
    if (!lock_ || lock_->placeOf(root_) == Place::Deleted) {
        lock_.reset();
        lock_.emplace(root_);
        remaking_ = true;
        // Whatever another program has put there meanwhile is kept, but not taken for ours.
        if (std::ranges::any_of(kStoreFiles, [&](const char* name) { return fs::exists(root_ / name); })) {
            putStoreAside(root_, true);
        }
    }
    fs::create_directories(persistent());
    writeSecret(root_ / kSecretFile, secret_);
    plain_->moveTo(root_ / kStoreFile);
    remaking_ = false;
    log_.error(
        "The data folder {} was deleted while the game runs; it is made again, and the whole saved game is "
        "written into it",
        root_.string());
}

void DataFolder::openStores(const Log& log) {
    secret_ = secretOf(root_);
    plain_ = std::make_unique<SqliteStore>(root_ / kStoreFile, log);
    encrypted_ = std::make_unique<EncryptedPreferenceStore>(*plain_, secret_);
    deviceId_ = deriveId(secret_, "device");

    // Under another secret every value would read as its default, and then be overwritten.
    const std::vector<std::string> keys = plain_->keys();
    const auto opens = [&](const std::string& key) { return encrypted_->opens(key, *plain_->get(key)); };
    const auto sealed = [&](const std::string& key) {
        return EncryptedPreferenceStore::looksSealed(*plain_->get(key));
    };
    if (std::ranges::any_of(keys, sealed) && std::ranges::none_of(keys, opens)) {
        throw DamagedStore("it does not open under the secret beside it");
    }
}

/// Moves the damaged store aside whole, and takes over what still reads: the values that open under the secret, and
/// the plain ones beside them. A store of which no value opens gives nothing.
void DataFolder::recover(const std::string& reason, const Log& log) {
    encrypted_.reset();
    plain_.reset();
    const std::vector<std::pair<std::string, std::string>> remains = SqliteStore::readWhatRemains(root_ / kStoreFile);
    const fs::path aside = putStoreAside(root_, true);
    openStores(log);

    std::vector<std::pair<std::string, std::string>> kept;
    bool anyOpens = false;
    for (const auto& [key, value] : remains) {
        const bool sealed = EncryptedPreferenceStore::looksSealed(value);
        const bool opens = sealed && encrypted_->opens(key, value);
        anyOpens = anyOpens || opens;
        if (opens || !sealed) kept.emplace_back(key, value);
    }
    if (anyOpens) {
        for (const auto& [key, value] : kept) plain_->set(key, value);
        plain_->save();
        if (!plain_->commit()) throw std::runtime_error(fmt::format("Cannot write {}", (root_ / kStoreFile).string()));
        damageNotice_ = fmt::format(
            "The saved game was damaged ({}). What could still be read is kept, and the whole of it as it was is in "
            "{}.",
            reason, aside.string());
    } else {
        damageNotice_ = fmt::format("The saved game is damaged ({}). It was moved to {}, and a new game starts.",
                                    reason, aside.string());
    }
    log.error("{}", *damageNotice_);
}

void DataFolder::keepDamagedValue(std::string_view key) {
    if (!damagedCopy_) damagedCopy_ = putStoreAside(root_, false);
    log_.error("The stored value of {} could not be read, and starts again. The store as it was is kept in {}.", key,
               damagedCopy_->string());
    if (reportDamage_) reportDamage_(std::string{key}, *damagedCopy_);
}

}  // namespace quorbly
