/*
 * Holds the preferences in memory and carries them to a SQLite file in batches. Construction opens
 * and verifies the file, then loads its table; from then on memory is the truth, and set, erase
 * and clear change only that and note what the file lacks. commit turns the notes into one
 * transaction and drops them after it succeeds, so a failed commit is repeated in full by the
 * next. Files that cannot be trusted raise DamagedStore, on which DataFolder starts its recovery.
 */
#include "platform/desktop/storage/sqlite_store.h"

#include <cerrno>
#include <map>
#include <system_error>

#include <sqlite3.h>

namespace quorbly {
namespace {

// Must directly follow the call it judges, because SQLite keeps the message and system error of
// the connection's latest call only.
void check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain SQLITE_ERROR means that the file holds some other schema.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    if (damaged) throw DamagedStore(sqlite3_errmsg(database));
    // SQLite's own words ("disk I/O error") hide the cause, which the system's error names.
    if (const int error = sqlite3_system_errno(database); error != 0) {
        throw std::system_error(error, std::generic_category(), sqlite3_errmsg(database));
    }
    throw std::runtime_error(sqlite3_errmsg(database));
}

void execute(sqlite3* database, const char* sql) {
    check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Query {
public:
    Query(sqlite3* database, const char* sql) : database_(database) {
        check(database, sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    ~Query() { sqlite3_finalize(statement_); }

    /// Moves to the next row; false after the last.
    bool step() {
        const int result = sqlite3_step(statement_);
        check(database_, result);
        return result == SQLITE_ROW;
    }

    // SQLITE_STATIC means that SQLite does not copy the text, so the arguments must live until the
    // step is done. Parameters count from 1, hence the increment before use.
    void run(std::initializer_list<std::string_view> arguments) {
        int index = 0;
        for (const std::string_view text : arguments) {
            check(database_,
                  sqlite3_bind_text64(statement_, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
        }
        step();
        // A statement that has been stepped refuses new bindings until it is reset, and
        // writeChanges runs the same one for many keys.
        sqlite3_reset(statement_);
    }

    // The view points into SQLite's own memory and ends with the next step, so callers use or copy
    // it before that.
    [[nodiscard]] std::string_view column(int index) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
        return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, index))};
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

/// Why a write failed, as the player is told it.
std::string failureOf(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    const int error = sqlite3_system_errno(database);
    if (code == SQLITE_FULL || error == ENOSPC || error == EFBIG || error == EDQUOT) return "the disk is full";
    if (code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_CANTOPEN || error == EROFS ||
        error == EACCES) {
        return "the data folder cannot be written to";
    }
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return "another program holds the saved game";
    // A write refused past the end of the file is how a full disk or quota often shows, without a reason.
    if (sqlite3_extended_errcode(database) == SQLITE_IOERR_WRITE) return "the disk seems to be full";
    return "the disk refuses to write";
}

void checkIntegrity(sqlite3* database) {
    Query verdict(database, "PRAGMA quick_check");
    if (!verdict.step() || verdict.column(0) != "ok") throw DamagedStore("the integrity check failed");
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file, Log log)
    : database_(nullptr, sqlite3_close), log_(std::move(log)) {
    // SQLite takes an empty file for a new store, but a new store is never left empty: the file is what remains
    // of a lost one.
    const auto sizeOf = [](const std::filesystem::path& path) {
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(path, missing);
        return missing ? 0 : size;
    };
    // A missing journal counts as size 0. An empty file beside a journal with content passes,
    // since the commits may still be in the journal.
    if (std::filesystem::exists(file) && sizeOf(file) == 0 && sizeOf(std::filesystem::path{file} += "-wal") == 0) {
        throw DamagedStore("it is empty");
    }
    open(file);
    load();
    // Only a file that was also read to its end may fold its journal in on closing; if load
    // throws, both are left as they were.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SqliteStore::open(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(file.c_str(), &database);
    // SQLite can hand out a connection even when opening fails, so it is owned before the check,
    // which reads its message and may throw.
    database_.reset(database);
    check(database, opened);
    // Closing a damaged file must not fold its journal into it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Comes before the statements below, which may write to the file.
    checkIntegrity(database);
    execute(database,
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
}

// On failure the previous connection is put back and the error passed on. The values are not
// loaded from the new file: memory stays as it is and is marked to be written there.
void SqliteStore::moveTo(const std::filesystem::path& file) {
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> previous = std::move(database_);
    try {
        open(file);
    } catch (const std::runtime_error&) {
        database_ = std::move(previous);
        throw;
    }
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    unsaveAll();
}

void SqliteStore::unsaveAll() {
    for (std::string& key : values_.keys()) changed_.insert(std::move(key));
    durable_ = true;
}

std::vector<std::pair<std::string, std::string>> SqliteStore::readWhatRemains(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    // Without the create flag, a missing file gives an empty list and is not made.
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    if (result != SQLITE_OK) return {};
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A damaged page ends a walk through the keys, so they are walked from both ends.
    std::map<std::string, std::string, std::less<>> found;
    for (const char* sql :
         {"SELECT key, value FROM preferences ORDER BY key", "SELECT key, value FROM preferences ORDER BY key DESC"}) {
        try {
            // With keys a to f and damage at c, the first walk finds a and b, the second f, e and
            // d. A key met twice keeps its first value.
            Query rows(opened, sql);
            while (rows.step()) found.emplace(rows.column(0), rows.column(1));
        } catch (const std::runtime_error&) {
            continue;
        }
    }
    return {found.begin(), found.end()};
}

void SqliteStore::load() {
    Query rows(database_.get(), "SELECT key, value FROM preferences");
    while (rows.step()) values_.set(rows.column(0), rows.column(1));
}

void SqliteStore::set(std::string_view key, std::string_view value) {
    // A missing key equals no value, so an empty text for a new key is still stored.
    if (values_.get(key) == value) return;
    values_.set(key, value);
    changed_.emplace(key);
}

void SqliteStore::erase(std::string_view key) {
    if (!values_.has(key)) return;
    values_.erase(key);
    // A key that is noted here but absent from values_ tells writeChanges to delete its row.
    changed_.emplace(key);
}

void SqliteStore::clear() {
    values_.clear();
    // Earlier notes are covered by deleting the whole table. After set a, clear, set b, the commit
    // empties the table and writes only b.
    changed_.clear();
    cleared_ = true;
}

bool SqliteStore::commit() {
    if (folderCheck_) {
        if (std::string lost = folderCheck_(); !lost.empty()) {
            if (failure_ != lost) log_.error("Progress cannot be saved ({}); trying again", lost);
            failure_ = std::move(lost);
            return false;
        }
    }
    // Taken after the folder check, which may have replaced the connection through moveTo.
    sqlite3* database = database_.get();
    try {
        if (cleared_ || !changed_.empty()) writeChanges();
        // A checkpoint syncs the journal, and with it the earlier commits that nobody asked to be durable.
        if (durable_) check(database, sqlite3_wal_checkpoint(database, nullptr));
    } catch (const std::runtime_error& error) {
        const bool first = failure_.empty();
        failure_ = failureOf(database);
        if (first) log_.error("Progress cannot be saved ({}); trying again", error.what());
        // A transaction left open would make the next BEGIN fail. This runs after failureOf, as it
        // replaces the error that failureOf reads; its own result does not matter when no
        // transaction is open.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    durable_ = false;
    failure_.clear();
    return true;
}

std::vector<std::string> SqliteStore::unsavedKeys() const {
    // After a clear the file's rows are all due to go, so whatever is in memory is unsaved.
    if (cleared_) return values_.keys();
    return {changed_.begin(), changed_.end()};
}

void SqliteStore::writeChanges() {
    sqlite3* database = database_.get();
    // Takes the write lock at once, so another writer is met before any change is made.
    execute(database, "BEGIN IMMEDIATE");
    if (cleared_) execute(database, "DELETE FROM preferences");
    Query put(database, "REPLACE INTO preferences VALUES (?, ?)");
    Query remove(database, "DELETE FROM preferences WHERE key = ?");
    for (const std::string& key : changed_) {
        if (const std::optional<std::string> value = values_.get(key)) {
            put.run({key, *value});
        } else {
            remove.run({key});
        }
    }
    execute(database, "COMMIT");
    changed_.clear();
    cleared_ = false;
}

}  // namespace quorbly
