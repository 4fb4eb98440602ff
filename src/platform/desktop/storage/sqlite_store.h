// The preference store on disk: read once when it opens, written once a frame.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/core/log.h"
#include "platform/services/storage/memory_store.h"

struct sqlite3;

namespace quorbly {

/// The file is there, but it is not a sound preference store.
struct DamagedStore : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SqliteStore final : public KeyValueStore {
public:
    /// Throws DamagedStore, or std::runtime_error when the file cannot be opened for another reason.
    explicit SqliteStore(const std::filesystem::path& file, Log log = {});

    /// The keys and values that can still be read from a damaged store, without writing to it.
    [[nodiscard]] static std::vector<std::pair<std::string, std::string>> readWhatRemains(
        const std::filesystem::path& file);

    [[nodiscard]] std::optional<std::string> get(std::string_view key) const override { return values_.get(key); }
    [[nodiscard]] bool has(std::string_view key) const override { return values_.has(key); }
    [[nodiscard]] std::vector<std::string> keys() const override { return values_.keys(); }
    void set(std::string_view key, std::string_view value) override;
    void erase(std::string_view key) override;
    void clear() override;
    void save() override { durable_ = true; }
    bool commit() override;
    [[nodiscard]] std::string failure() const override { return failure_; }
    [[nodiscard]] std::vector<std::string> unsavedKeys() const override;

    /// Asked before each commit whether the store's folder is still there; an empty answer lets the commit go on,
    /// another one is why it cannot, in words for the player.
    void checkFolderWith(std::function<std::string()> check) { folderCheck_ = std::move(check); }
    /// Goes on in a new file, into which the next commit writes every value. Throws as the constructor does, and then
    /// goes on in the file that it had.
    void moveTo(const std::filesystem::path& file);
    /// Counts every value as changed, as when the file that held them is lost.
    void unsaveAll();

private:
    void open(const std::filesystem::path& file);
    void load();
    void writeChanges();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    Log log_;
    MemoryStore values_;
    std::set<std::string> changed_;
    bool cleared_ = false;
    bool durable_ = false;
    std::string failure_;
    std::function<std::string()> folderCheck_;
};

}  // namespace quorbly
