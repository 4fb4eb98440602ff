// The backend's SQLite database. It opens, checks that it is whole and writable, and makes its tables, at the first
// statement.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace quorbly::backend {

/// The database's name in its data folder.
inline constexpr char kDatabaseFileName[] = "backend.db";

/// A failure is thrown as `std::runtime_error`. Any thread may use it: one statement or transaction at a time has the
/// connection, and the others wait for it.
class Database {
public:
    using Parameter = std::variant<std::int64_t, double, std::string_view>;
    using Parameters = std::initializer_list<Parameter>;
    /// Every column as text; NULL reads as empty.
    using Row = std::vector<std::string>;

    /// An empty path keeps the database in memory. Unless `mayCreate`, a missing file is refused too.
    explicit Database(std::filesystem::path file, bool mayCreate = true)
        : file_(std::move(file)), mayCreate_(mayCreate) {}

    std::vector<Row> run(const char* sql, Parameters parameters = {});
    /// The first column of the first row.
    std::optional<std::string> text(const char* sql, Parameters parameters = {});
    /// The same as a number; 0 when there is no row.
    std::int64_t number(const char* sql, Parameters parameters = {});
    /// Keeps all that `changes` does or, when it throws, none of it. Transactions may nest.
    void transaction(const std::function<void()>& changes);
    /// The copy's own failures, such as its disk being full, as opposed to this database's.
    struct CopyFailure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Writes a consistent copy of the whole database into a new or empty file, while other processes go on writing
    /// to it. Throws `CopyFailure`, naming the copy, unless it is this database that fails.
    void copyTo(const std::filesystem::path& copy);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    sqlite3* connection();
    /// Refuses, naming the file and the fault, a file that is empty, damaged or read-only. Only a missing file, when
    /// `mayCreate`, becomes a new database.
    static std::unique_ptr<sqlite3, Closer> openChecked(const std::filesystem::path& file, bool mayCreate = true);
    /// Makes a new database with its tables under a name of its own, and only then gives it `file`'s name.
    static void create(const std::filesystem::path& file);

    std::filesystem::path file_;
    bool mayCreate_;
    std::unique_ptr<sqlite3, Closer> connection_;
    /// Held by a transaction from its start to its end, so that no other thread's statement lands inside it.
    std::recursive_mutex mutex_;
};

/// Replaces `copy` with a checked copy of the database in the data folder `folder` as it stands now, on disk before
/// this returns. A server may be writing to the database meanwhile; one started on the copy alone has every write
/// acknowledged before this began. Refuses, naming `copy`, a copy that would be the database or one of the files
/// that the server keeps beside it, under any name, and a second backup to the same file while one runs; whatever
/// fails leaves no unfinished copy behind.
void backUpDatabase(const std::filesystem::path& folder, const std::filesystem::path& copy);

}  // namespace quorbly::backend
