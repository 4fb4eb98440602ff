#include "backend/storage/database.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace quorbly::backend {
namespace {

// A commit reaches the write-ahead log before it is acknowledged, so it survives a kill of the process.
constexpr char kSchema[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS devices (credential_hash TEXT PRIMARY KEY, id TEXT NOT NULL, account TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS accounts (token_hash TEXT PRIMARY KEY, id TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS owners (user_id TEXT PRIMARY KEY, device TEXT NOT NULL, account TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS owners_by_device ON owners (device);
    CREATE TABLE IF NOT EXISTS records (collection TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (collection, key));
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

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

sqlite3* Database::connection() {
    if (connection_) return connection_.get();
    std::unique_ptr<sqlite3, Closer> opened = openChecked(file_, mayCreate_);
    check(sqlite3_exec(opened.get(), kSchema, nullptr, nullptr, nullptr), opened.get(), file_);
    connection_ = std::move(opened);
    return connection_.get();
}

std::unique_ptr<sqlite3, Database::Closer> Database::openChecked(const std::filesystem::path& file, bool mayCreate) {
    std::error_code missing;
    const bool exists = !file.empty() && std::filesystem::exists(file, missing);
    // SQLite takes an empty file for a new database, and every device that the lost one knew would have to start over.
    if (exists && std::filesystem::file_size(file) == 0) throw unusable(file, "the file is empty");
    if (!exists && !mayCreate) throw unusable(file, "there is no such file");
    if (!exists && file.has_parent_path()) std::filesystem::create_directories(file.parent_path());

    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE);
    const int code = sqlite3_open_v2(file.empty() ? ":memory:" : file.c_str(), &raw, flags, nullptr);
    std::unique_ptr<sqlite3, Closer> opened(raw);
    check(code, raw, file);
    // Another process, such as a backup, may hold the database for a moment.
    sqlite3_busy_timeout(raw, kBusyWaitMs);
    if (!exists) return opened;

    // SQLite opens a file that it may not write for reading only, and would then fail every write.
    if (sqlite3_db_readonly(raw, "main") == 1) throw unusable(file, "this server may not write it");
    std::string verdict;
    check(sqlite3_exec(raw, "PRAGMA quick_check(1)", firstColumn, &verdict, nullptr), raw, file);
    std::ranges::replace(verdict, '\n', ' ');
    if (verdict != "ok") throw unusable(file, "it is damaged (" + verdict + ")");
    return opened;
}

void Database::copyTo(const std::filesystem::path& copy) {
    sqlite3* source = connection();
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(source, "VACUUM INTO ?", -1, &statement, nullptr), source, file_);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);
    sqlite3_bind_text(statement, 1, copy.c_str(), -1, SQLITE_TRANSIENT);
    check(sqlite3_step(statement), source, file_);
}

std::vector<Database::Row> Database::run(const char* sql, Parameters parameters) {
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
    run("SAVEPOINT changes");
    try {
        changes();
        run("RELEASE changes");
    } catch (...) {
        sqlite3_exec(connection(), "ROLLBACK TO changes; RELEASE changes", nullptr, nullptr, nullptr);
        throw;
    }
}

void backUpDatabase(const std::filesystem::path& file, const std::filesystem::path& copy) {
    std::filesystem::path partial = copy;
    partial += ".partial";
    std::filesystem::remove(partial);
    try {
        Database(file, false).copyTo(partial);
        syncToDisk(partial);
        // A copy that cannot be read back is no backup.
        Database(partial, false).number("SELECT count(*) FROM devices");
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw;
    }
    std::filesystem::rename(partial, copy);
    syncToDisk(copy.has_parent_path() ? copy.parent_path() : ".");
}

}  // namespace quorbly::backend
