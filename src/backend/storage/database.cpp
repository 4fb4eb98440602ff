#include "backend/storage/database.h"

#include <stdexcept>

#include <sqlite3.h>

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

void check(int code, sqlite3* connection) {
    if (code != SQLITE_OK && code != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(connection));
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

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

sqlite3* Database::connection() {
    if (connection_) return connection_.get();
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path());
    sqlite3* raw = nullptr;
    const int code = sqlite3_open(file_.empty() ? ":memory:" : file_.c_str(), &raw);
    std::unique_ptr<sqlite3, Closer> opened(raw);
    check(code, raw);
    check(sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr), raw);
    connection_ = std::move(opened);
    return raw;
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

}  // namespace quorbly::backend
