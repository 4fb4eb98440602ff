// The files that the operator publishes: the content set and the remote settings. They are read at each request, so
// replacing them needs no restart.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/wire/endpoint.h"

namespace quorbly::backend {

/// The files of the content folder. Each is held once, however many clients are downloading it, and read again when it
/// has changed on disk.
class ContentFiles {
public:
    explicit ContentFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// A JSON file of the folder. "main_config.json" is made up, because it lists addresses under the client's
    /// `origin`.
    wire::Response get(std::string_view name, std::string_view origin);

private:
    struct Held {
        std::filesystem::file_time_type changed;
        std::uintmax_t size = 0;
        std::weak_ptr<const std::string> text;
    };

    std::filesystem::path folder_;
    /// A file stays held while an answer that serves it lives.
    std::map<std::string, Held, std::less<>> held_;
};

/// A JSON object; an empty one when there is no such file.
std::string remoteSettings(const std::filesystem::path& file);

}  // namespace quorbly::backend
