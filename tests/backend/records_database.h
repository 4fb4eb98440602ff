// A server's database with a few thousand records in it, for the tests that damage it or copy it.
#pragma once

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "backend/storage/database.h"

namespace quorbly {

/// 3,000 records of 200 bytes each, some 700 KB: the middle of the file is a page of records rather than of the
/// schema, and a copy of it does not fit on a small disk.
inline void fillWithRecords(const std::filesystem::path& folder) {
    backend::Database database(folder / backend::kDatabaseFileName);
    database.transaction([&] {
        for (int record = 0; record < 3000; ++record) {
            database.run("INSERT INTO records VALUES ('user_progress', ?, ?)",
                         {fmt::format("user{}", record), std::string(200, 'x')});
        }
    });
}

}  // namespace quorbly
