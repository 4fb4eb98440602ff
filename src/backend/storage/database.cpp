#include "backend/storage/database.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "backend/storage/folder_lock.h"

namespace quorbly::backend {
namespace {

// A commit reaches the write-ahead log before it is acknowledged, so it survives a kill of the process.
constexpr char kJournal[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
)";

constexpr char kTables[] = R"(
    BEGIN;
    CREATE TABLE IF NOT EXISTS devices (credential_hash TEXT PRIMARY KEY, id TEXT NOT NULL, account TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS accounts (token_hash TEXT PRIMARY KEY, id TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS owners (user_id TEXT PRIMARY KEY, device TEXT NOT NULL, account TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS owners_by_device ON owners (device);
    CREATE TABLE IF NOT EXISTS records (collection TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (collection, key));
    CREATE INDEX IF NOT EXISTS records_by_score ON records (collection, json_extract(value, '$.score'))
        WHERE json_valid(value);
    CREATE INDEX IF NOT EXISTS records_by_social_id ON records (collection, json_extract(value, '$.fbid'))
        WHERE json_valid(value);
    CREATE TABLE IF NOT EXISTS push_messages (id INTEGER PRIMARY KEY, topic TEXT, sent_ms INTEGER, data TEXT);
    CREATE TABLE IF NOT EXISTS subscriptions (device TEXT, topic TEXT, last_id INTEGER, PRIMARY KEY (device, topic));
    COMMIT;
)";

constexpr int kBusyWaitMs = 5000;

std::runtime_error unusable(const std::filesystem::path& file, const std::string& fault) {
    return std::runtime_error(fmt::format("cannot use the database {}: {}", file.string(), fault));
}

void check(int code, sqlite3* connection, const std::filesystem::path& file = {}) {
    if (code == SQLITE_OK || code == SQLITE_DONE) return;
    const std::string fault = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
    if (file.empty()) throw std::runtime_error(fault);
    throw unusable(file, fault);
}

int firstColumn(void* verdict, int columns, char** values, char** /*names*/) {
    if (columns > 0 && values[0]) *static_cast<std::string*>(verdict) = values[0];
    return 0;
}

int bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* integer = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&parameter)) return sqlite3_bind_double(statement, index, *real);
    const auto text = std::get<std::string_view>(parameter);
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), nullptr);
}

Database::Row rowOf(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "");
    }
    return row;
}

/// SQLite leaves a copy that it writes in the operating system's cache.
void syncToDisk(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    const int code = errno;
    if (descriptor >= 0) close(descriptor);
    if (!synced) throw std::system_error(code, std::generic_category(), "cannot write " + path.string());
}

std::filesystem::path withSuffix(std::filesystem::path file, const char* suffix) {
    file += suffix;
    return file;
}

/// What SQLite adds to a database's name for the files that it keeps beside it while it is open.
constexpr std::array<const char*, 3> kJournalSuffixes{"-journal", "-wal", "-shm"};

void removeJournals(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : kJournalSuffixes) std::filesystem::remove(withSuffix(file, suffix), ignored);
}

void removeWithItsJournals(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    removeJournals(file);
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

sqlite3* Database::connection() {
    if (connection_) return connection_.get();
    std::unique_ptr<sqlite3, Closer> opened = openChecked(file_, mayCreate_);
    check(sqlite3_exec(opened.get(), kJournal, nullptr, nullptr, nullptr), opened.get(), file_);
    check(sqlite3_exec(opened.get(), kTables, nullptr, nullptr, nullptr), opened.get(), file_);
    connection_ = std::move(opened);
    return connection_.get();
}

std::unique_ptr<sqlite3, Database::Closer> Database::openChecked(const std::filesystem::path& file, bool mayCreate) {
    std::error_code missing;
    const bool exists = !file.empty() && std::filesystem::exists(file, missing);
    // SQLite takes an empty file for a new database, and every device that the lost one knew would have to start over.
    if (exists && std::filesystem::file_size(file) == 0) throw unusable(file, "the file is empty");
    if (!exists && !mayCreate) throw unusable(file, "there is no such file");
    if (!exists && !file.empty()) create(file);

    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(file.empty() ? ":memory:" : file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<sqlite3, Closer> opened(raw);
    check(code, raw, file);
    // Another process, such as a backup, may hold the database for a moment.
    sqlite3_busy_timeout(raw, kBusyWaitMs);
    if (file.empty()) return opened;

    // SQLite opens a file that it may not write for reading only, and would then fail every write.
    if (sqlite3_db_readonly(raw, "main") == 1) throw unusable(file, "this server may not write it");
    std::string verdict;
    check(sqlite3_exec(raw, "PRAGMA quick_check(1)", firstColumn, &verdict, nullptr), raw, file);
    std::ranges::replace(verdict, '\n', ' ');
    if (verdict != "ok") throw unusable(file, "it is damaged (" + verdict + ")");
    return opened;
}

/// A start that fails half way, as on a full disk, leaves no file behind that the next start would take for a
/// damaged database: the new one has its tables before it takes the name.
void Database::create(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path unfinished = withSuffix(file, ".new");
    removeWithItsJournals(unfinished);
    try {
        {
            sqlite3* raw = nullptr;
            const int code =
                sqlite3_open_v2(unfinished.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            const std::unique_ptr<sqlite3, Closer> made(raw);
            check(code, raw, file);
            // A rollback journal is gone once the tables are in, so the file alone holds them when it is renamed.
            check(sqlite3_exec(raw, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), raw, file);
            check(sqlite3_exec(raw, kTables, nullptr, nullptr, nullptr), raw, file);
        }
        syncToDisk(unfinished);
        std::filesystem::rename(unfinished, file);
        syncToDisk(file.has_parent_path() ? file.parent_path() : ".");
    } catch (...) {
        removeWithItsJournals(unfinished);
        throw;
    }
}

void Database::copyTo(const std::filesystem::path& copy) {
    const std::lock_guard lock(mutex_);
    sqlite3* source = connection();
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(source, "VACUUM INTO ?", -1, &statement, nullptr), source, file_);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);
    sqlite3_bind_text(statement, 1, copy.c_str(), -1, SQLITE_TRANSIENT);
    const int code = sqlite3_step(statement);
    // Most failures here are the copy's, such as its disk being full; a damaged page is the database's own.
    const int primary = code & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) check(code, source, file_);
    if (code != SQLITE_DONE) {
        throw CopyFailure(fmt::format("cannot write {}: {}", copy.string(), sqlite3_errmsg(source)));
    }
}

std::vector<Database::Row> Database::run(const char* sql, Parameters parameters) {
    const std::lock_guard lock(mutex_);
    sqlite3* database = connection();
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr), database);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);
    int index = 0;
    for (const Parameter& parameter : parameters) check(bind(statement, ++index, parameter), database);

    std::vector<Row> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(rowOf(statement));
    check(code, database);
    return rows;
}

std::optional<std::string> Database::text(const char* sql, Parameters parameters) {
    std::vector<Row> rows = run(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front().front());
}

std::int64_t Database::number(const char* sql, Parameters parameters) {
    return std::strtoll(text(sql, parameters).value_or("").c_str(), nullptr, 10);
}

void Database::transaction(const std::function<void()>& changes) {
    const std::lock_guard lock(mutex_);
    // A transaction that reads before it writes and takes the write lock only then gets no wait for another process
    // that holds it: it fails at once. So the outermost one takes it at its start, and waits as a single write does.
    const bool outermost = sqlite3_get_autocommit(connection()) != 0;
    run(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT changes");
    try {
        changes();
        run(outermost ? "COMMIT" : "RELEASE changes");
    } catch (...) {
        sqlite3_exec(connection(), outermost ? "ROLLBACK" : "ROLLBACK TO changes; RELEASE changes", nullptr, nullptr,
                     nullptr);
        throw;
    }
}

namespace {

/// The files of a data folder that a backup must never write: the database, its journals and the server's lock.
std::vector<std::string> ownFiles() {
    std::vector<std::string> names{kDatabaseFileName, kLockFileName};
    for (const char* suffix : kJournalSuffixes) names.push_back(std::string(kDatabaseFileName) + suffix);
    return names;
}

std::runtime_error backupFailure(const std::filesystem::path& copy, const std::string& fault) {
    return std::runtime_error(fmt::format("cannot back up to {}: {}", copy.string(), fault));
}

bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Under any name or link, and whether or not the file exists yet.
void refuseOwnFile(const std::filesystem::path& folder, const std::filesystem::path& target,
                   const std::filesystem::path& copy, const struct stat* opened = nullptr) {
    struct stat targetStatus {};
    if (!opened && stat(target.c_str(), &targetStatus) == 0) opened = &targetStatus;
    std::error_code unknown;
    const std::filesystem::path place = std::filesystem::weakly_canonical(target, unknown);
    const bool inFolder = !unknown && std::filesystem::equivalent(place.parent_path(), folder, unknown);
    for (const std::string& name : ownFiles()) {
        struct stat own {};
        const bool same = opened && stat((folder / name).c_str(), &own) == 0 && sameFile(own, *opened);
        if (same || (inFolder && place.filename() == name)) {
            throw backupFailure(copy, fmt::format("it is {}, which the server uses", (folder / name).string()));
        }
    }
}

/// Held for the whole of a backup, so that two to one file run one at a time: the lock is on the unfinished copy.
class PartialCopy {
public:
    PartialCopy(const std::filesystem::path& folder, const std::filesystem::path& copy)
        : path_(withSuffix(copy, ".partial")) {
        for (;;) {
            // A link in its place could lead the copy onto any file.
            descriptor_ = open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (descriptor_ < 0)
                throw backupFailure(copy, fmt::format("cannot open {}: {}", path_.string(), strerror(errno)));
            if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
                const int code = errno;
                close(descriptor_);
                if (code == EWOULDBLOCK) {
                    throw backupFailure(
                        copy, fmt::format("another backup to it is running, and it holds {}", path_.string()));
                }
                throw backupFailure(copy, fmt::format("cannot lock {}: {}", path_.string(), strerror(code)));
            }
            struct stat opened {};
            struct stat named {};
            fstat(descriptor_, &opened);
            // The backup that held it may have finished and renamed it between the open and the lock.
            if (stat(path_.c_str(), &named) == 0 && sameFile(opened, named)) {
                try {
                    refuseOwnFile(folder, path_, copy, &opened);
                } catch (...) {
                    close(descriptor_);
                    throw;
                }
                break;
            }
            close(descriptor_);
        }
        // What an earlier backup left, when it was killed, is of no use; a journal of it would be played into this one.
        removeJournals(path_);
        if (ftruncate(descriptor_, 0) != 0) {
            const int code = errno;
            removeWithItsJournals(path_);
            close(descriptor_);
            throw backupFailure(copy, fmt::format("cannot empty {}: {}", path_.string(), strerror(code)));
        }
    }
    PartialCopy(const PartialCopy&) = delete;
    PartialCopy& operator=(const PartialCopy&) = delete;
    ~PartialCopy() {
        if (!renamed_) removeWithItsJournals(path_);
        close(descriptor_);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

    void renameTo(const std::filesystem::path& copy) {
        std::filesystem::rename(path_, copy);
        renamed_ = true;
    }

private:
    std::filesystem::path path_;
    int descriptor_ = -1;
    bool renamed_ = false;
};

/// The copy is read back whole: a backup that is reported as made must restore.
void checkWhole(const std::filesystem::path& file, const std::filesystem::path& copy) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> opened(raw, sqlite3_close);
    std::string verdict;
    if (code != SQLITE_OK ||
        sqlite3_exec(raw, "PRAGMA integrity_check(1)", firstColumn, &verdict, nullptr) != SQLITE_OK) {
        throw backupFailure(copy, fmt::format("cannot read {} back: {}", file.string(),
                                              raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code)));
    }
    if (verdict != "ok") throw backupFailure(copy, fmt::format("{} reads back damaged ({})", file.string(), verdict));
}

}  // namespace

void backUpDatabase(const std::filesystem::path& folder, const std::filesystem::path& copy) {
    const std::filesystem::path file = folder / kDatabaseFileName;
    Database source(file, false);
    source.number("SELECT count(*) FROM sqlite_master");
    if (std::filesystem::is_directory(copy)) throw backupFailure(copy, "it is a folder; name a file in it");
    refuseOwnFile(folder, copy, copy);

    PartialCopy partial(folder, copy);
    try {
        source.copyTo(partial.path());
        syncToDisk(partial.path());
        checkWhole(partial.path(), copy);
        partial.renameTo(copy);
        syncToDisk(copy.has_parent_path() ? copy.parent_path() : ".");
    } catch (const Database::CopyFailure& failure) {
        throw backupFailure(copy, failure.what());
    } catch (const std::system_error& failure) {
        throw backupFailure(copy, failure.what());
    }
}

}  // namespace quorbly::backend
