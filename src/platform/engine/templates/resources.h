// The shipped files, by their path under the asset folder.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/draw/sprite.h"

namespace quorbly {

/// A path that would leave the asset folder names nothing.
class Resources {
public:
    explicit Resources(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The existing file at `path`, which includes the extension.
    [[nodiscard]] std::optional<std::filesystem::path> file(std::string_view path) const;
    /// The text of `path` as it stands, or with ".json" or ".txt" added.
    [[nodiscard]] std::optional<std::string> text(std::string_view path) const;
    /// The same, with why a file that is there could not be read; `error` stays clear when there is none.
    [[nodiscard]] std::optional<std::string> text(std::string_view path, std::error_code& error) const;
    /// The sorted names, without extension, of the files in a folder.
    [[nodiscard]] std::vector<std::string> list(std::string_view folder) const;

    /// The SVG or PNG at `path` or at "Art/" + `path`, without extension. Empty when there is none.
    Sprite sprite(std::string_view path);
    std::vector<Sprite> sprites(std::string_view folder);

private:
    [[nodiscard]] std::optional<std::filesystem::path> locate(std::string_view path) const;

    std::filesystem::path folder_;
    std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace quorbly
