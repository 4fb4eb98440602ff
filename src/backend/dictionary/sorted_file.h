// A text file whose lines are in byte order, searched by bisection.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace quorbly::backend {

/// A missing file reads as an empty one.
class SortedFile {
public:
    explicit SortedFile(const std::filesystem::path& file) : stream_(file, std::ios::binary) {}

    std::vector<std::string> linesStartingWith(std::string_view prefix);
    /// From that byte to the end of its line.
    std::string lineAt(std::streamoff offset);

private:
    /// The first line that starts at or after that byte; empty at the end.
    std::string lineFrom(std::streamoff offset);
    std::string nextLine();

    std::ifstream stream_;
};

}  // namespace quorbly::backend
