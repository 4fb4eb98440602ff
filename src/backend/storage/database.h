// The backend's SQLite database. It opens, checks that it is whole and writable, and makes its tables, at the first
// statement.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace quorbly::backend {

/// A failure is thrown as `std::runtime_error`.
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
    /// Writes a consistent copy of the whole database into a new file, while other processes go on writing to it.
    void copyTo(const std::filesystem::path& copy);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    sqlite3* connection();
    /// Refuses, naming the file and the fault, a file that is empty, damaged or read-only. Only a missing file, when
    /// `mayCreate`, becomes a new database.
    static std::unique_ptr<sqlite3, Closer> openChecked(const std::filesystem::path& file, bool mayCreate = true);

    std::filesystem::path file_;
    bool mayCreate_;
    std::unique_ptr<sqlite3, Closer> connection_;
};

/// Replaces `copy` with a checked copy of the database `file` as it stands now, on disk before this returns. A server
/// may be writing to the database meanwhile; one started on the copy alone has every write acknowledged before this
/// began.
void backUpDatabase(const std::filesystem::path& file, const std::filesystem::path& copy);

}  // namespace quorbly::backend
