// Reading the plain-text lists that the generator is fed with.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace quorbly {

using WordSet = std::set<std::string, std::less<>>;

/// Throws when the file cannot be read.
std::vector<std::string> readLines(const std::filesystem::path& file);

/// The blank-separated words of a file, without their accents. A `#` starts a comment.
WordSet readWords(const std::filesystem::path& file);

}  // namespace quorbly
