// The folder that holds one player's data, open for one game at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/storage/sqlite_store.h"
#include "platform/services/storage/encrypted_preference_store.h"

namespace quorbly {

class DataFolder {
public:
    /// Makes the folder when it is missing. Throws std::runtime_error, with a message for the player, when another
    /// game has it open or it cannot be used.
    explicit DataFolder(std::filesystem::path root, const Log& log = {});

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }
    /// The only folder that the game may wipe.
    [[nodiscard]] std::filesystem::path persistent() const { return root_ / "persistent"; }
    [[nodiscard]] std::filesystem::path purchaseLedgerFile() const { return root_ / "purchases.json"; }
    [[nodiscard]] std::filesystem::path engineAnalyticsFile() const { return root_ / "analytics" / "engine.jsonl"; }
    [[nodiscard]] std::filesystem::path hostedAnalyticsFile() const { return root_ / "analytics" / "hosted.jsonl"; }

    [[nodiscard]] KeyValueStore& plainStore() { return *plain_; }
    [[nodiscard]] EncryptedPreferenceStore& encryptedStore() { return *encrypted_; }
    [[nodiscard]] const std::string& deviceId() const { return deviceId_; }

    /// What to tell the player when a damaged store was moved aside as the folder opened.
    [[nodiscard]] const std::optional<std::string>& damageNotice() const { return damageNotice_; }
    /// Told the key of each value that is later found damaged, and the folder that keeps a copy of the store as it
    /// was, once that copy is safe.
    void reportKeptDamageTo(std::function<void(const std::string& key, const std::filesystem::path& copy)> report) {
        reportDamage_ = std::move(report);
    }

private:
    enum class Place { Here, Moved, Deleted };

    /// Holds the folder open, and locked for this game. The system releases it when the process ends, however that
    /// happens.
    class Lock {
    public:
        explicit Lock(const std::filesystem::path& folder);
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock();

        /// Where the folder that was opened stands now, against the path that opened it.
        [[nodiscard]] Place placeOf(const std::filesystem::path& folder) const;
        /// The path of the folder that was opened, wherever it has been moved; empty when the system does not say.
        [[nodiscard]] std::filesystem::path whereNow() const;

    private:
        int descriptor_;
        int folder_ = -1;
    };

    /// Asked before each commit: empty when the store may be written, or why not.
    std::string keepInPlace();
    void makeAgain();
    void openStores(const Log& log);
    void recover(const std::string& reason, const Log& log);
    void keepDamagedValue(std::string_view key);

    std::filesystem::path root_;
    std::optional<Lock> lock_;
    StoreSecret secret_{};
    std::unique_ptr<SqliteStore> plain_;
    std::unique_ptr<EncryptedPreferenceStore> encrypted_;
    std::string deviceId_;
    std::optional<std::string> damageNotice_;
    Log log_;
    std::function<void(const std::string&, const std::filesystem::path&)> reportDamage_;
    bool movedTold_ = false;
    bool remaking_ = false;  ///< The folder is made again, but the saved game is not yet written into it.
    std::optional<std::filesystem::path> damagedCopy_;  ///< Made once a run, at the first damaged value.
};

}  // namespace quorbly
