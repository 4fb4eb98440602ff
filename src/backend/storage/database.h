// The backend's SQLite database. It opens, and makes its tables, at the first statement.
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

    /// An empty path keeps the database in memory.
    explicit Database(std::filesystem::path file) : file_(std::move(file)) {}

    std::vector<Row> run(const char* sql, Parameters parameters = {});
    /// The first column of the first row.
    std::optional<std::string> text(const char* sql, Parameters parameters = {});
    /// The same as a number; 0 when there is no row.
    std::int64_t number(const char* sql, Parameters parameters = {});
    /// Keeps all that `changes` does or, when it throws, none of it. Transactions may nest.
    void transaction(const std::function<void()>& changes);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    sqlite3* connection();

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, Closer> connection_;
};

}  // namespace quorbly::backend
