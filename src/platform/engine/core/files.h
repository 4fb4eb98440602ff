// Whole-file reads and writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quorbly {

/// Nothing when the file is missing or unreadable.
std::optional<std::string> readFile(const std::filesystem::path& file);
/// The same, with the system's reason when there is nothing: a file that is there may still fail to open.
std::optional<std::string> readFile(const std::filesystem::path& file, std::error_code& error);

/// Replaces the file in one step, making its folder first, so that a reader never sees half of it.
[[nodiscard]] bool writeFile(const std::filesystem::path& file, std::string_view bytes);

/// Whether `name` is a single path element, so that `folder / name` stays inside `folder`.
bool isPlainFileName(std::string_view name);

}  // namespace quorbly
