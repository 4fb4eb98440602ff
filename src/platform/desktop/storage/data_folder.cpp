#include "platform/desktop/storage/data_folder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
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

/// What the player is told when the folder cannot be made, locked or written, with what to do about it.
std::runtime_error unusable(const fs::path& folder, const std::exception& error) {
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    return std::runtime_error(
        fmt::format("The data folder {} cannot be used ({}). Make sure that it is a folder that you may write to, on a "
                    "disk with room, or start the game with --data-dir and a folder of your own.",
                    folder.string(), system ? system->code().message() : std::string{error.what()}));
}

int openLockFile(const fs::path& folder) try {
    fs::create_directories(folder);
    // Without O_CLOEXEC, a browser that the game starts would hold the lock after the game has gone.
    const int descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (descriptor < 0) throw failure(errno, "use", folder);
    return descriptor;
} catch (const std::system_error& error) {
    throw unusable(folder, error);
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

fs::path newDamagedFolder(const fs::path& folder) {
    fs::path aside;
    for (int number = 1; aside.empty() || !fs::create_directory(aside); ++number) {
        aside = folder / fmt::format("damaged-{}", number);
    }
    return aside;
}

const std::array<std::string, 3> kStoreFiles{std::string{kStoreFile} + "-wal", std::string{kStoreFile} + "-shm",
                                             kStoreFile};

/// Moves the store into a new subfolder, with a copy of the secret that can still open its values. The secret stays,
/// so that whatever is taken over from the store still opens.
fs::path moveStoreAside(const fs::path& folder) {
    fs::path aside = newDamagedFolder(folder);
    for (const std::string& name : kStoreFiles) {
        if (fs::exists(folder / name)) fs::rename(folder / name, aside / name);
    }
    if (fs::exists(folder / kSecretFile)) fs::copy_file(folder / kSecretFile, aside / kSecretFile);
    return aside;
}

/// Copies the store and its secret into a new subfolder. Between two commits the files on disk are whole.
fs::path copyStoreAside(const fs::path& folder) {
    fs::path aside = newDamagedFolder(folder);
    for (const std::string& name :
         {std::string{kStoreFile}, std::string{kStoreFile} + "-wal", std::string{kSecretFile}}) {
        if (fs::exists(folder / name)) fs::copy_file(folder / name, aside / name);
    }
    return aside;
}

}  // namespace

DataFolder::Lock::Lock(const fs::path& folder) : descriptor_(openLockFile(folder)) {
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int code = errno;
    close(descriptor_);
    if (code != EWOULDBLOCK) throw unusable(folder, failure(code, "lock", folder));
    throw std::runtime_error(fmt::format(
        "Quorbly is already running with the data in {}. Switch to that window, or close it before you start the game "
        "again.",
        folder.string()));
}

DataFolder::Lock::~Lock() {
    close(descriptor_);
}

DataFolder::DataFolder(fs::path root, const Log& log) : root_(std::move(root)), lock_(root_), log_(log) {
    try {
        fs::create_directories(persistent());
        try {
            openStores(log);
        } catch (const DamagedStore& damage) {
            recover(damage.what(), log);
        }
    } catch (const std::exception& error) {
        throw unusable(root_, error);
    }
    encrypted_->reportDamageTo([this](std::string_view key) { keepDamagedValue(key); });
}

void DataFolder::openStores(const Log& log) {
    const StoreSecret secret = secretOf(root_);
    plain_ = std::make_unique<SqliteStore>(root_ / kStoreFile, log);
    encrypted_ = std::make_unique<EncryptedPreferenceStore>(*plain_, secret);
    deviceId_ = deriveId(secret, "device");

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
    const fs::path aside = moveStoreAside(root_);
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
    if (!damagedCopy_) damagedCopy_ = copyStoreAside(root_);
    log_.error("The stored value of {} could not be read, and starts again. The store as it was is kept in {}.", key,
               damagedCopy_->string());
    if (reportDamage_) reportDamage_(std::string{key}, *damagedCopy_);
}

}  // namespace quorbly
