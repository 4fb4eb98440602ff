// Where downloaded content lives, and how one file of it is loaded, saved and downloaded.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/core/lifetime.h"

namespace quorbly {

struct Context;

namespace JsonUtils {

/// The saved content set.
std::filesystem::path mainJsonFolderPath(const Context& ctx);
/// Where a download gathers until it is complete.
std::filesystem::path downloadJsonFolderPath(const Context& ctx);

/// "game_data" is kept as "game_data.json".
std::string fileName(std::string_view contentName);
/// The last element of the address's path; nothing unless it is a plain file name.
std::optional<std::string> fileNameOfUrl(std::string_view url);

std::optional<std::string> Load(const Context& ctx, const std::filesystem::path& file);
/// Answers the error, or nothing when the file was saved.
[[nodiscard]] std::optional<std::string> Save(std::string_view text, const std::filesystem::path& file);

using TextHandler = std::function<void(const std::string&)>;
/// Unless `owner` dies first, calls one of the two: with the text, or with the error.
void JsonDownload(Context& ctx, const Tracked& owner, std::string url, TextHandler onText, TextHandler onFail);

}  // namespace JsonUtils
}  // namespace quorbly
