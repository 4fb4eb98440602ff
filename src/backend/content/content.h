// The files that the operator publishes: the content set and the remote settings. They are read at each request, so
// replacing them needs no restart.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorbly::backend {

/// A JSON file of the folder. "main_config.json" is made up, because it lists addresses under the client's `origin`.
std::string contentFile(const std::filesystem::path& folder, std::string_view name, std::string_view origin);

/// A JSON object; an empty one when there is no such file.
std::string remoteSettings(const std::filesystem::path& file);

}  // namespace quorbly::backend
