#include "platform/engine/templates/resources.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/core/files.h"

namespace quorbly {

namespace fs = std::filesystem;

std::optional<fs::path> Resources::locate(std::string_view path) const {
    const fs::path relative{path};
    if (relative.has_root_path() || std::find(relative.begin(), relative.end(), "..") != relative.end()) {
        return std::nullopt;
    }
    return folder_ / relative;
}

std::optional<fs::path> Resources::file(std::string_view path) const {
    std::optional<fs::path> located = locate(path);
    std::error_code error;
    return located && fs::is_regular_file(*located, error) ? located : std::nullopt;
}

std::optional<std::string> Resources::text(std::string_view path) const {
    std::error_code ignored;
    return text(path, ignored);
}

std::optional<std::string> Resources::text(std::string_view path, std::error_code& error) const {
    error.clear();
    for (const std::string_view extension : {"", ".json", ".txt"}) {
        if (const auto found = file(fmt::format("{}{}", path, extension))) return readFile(*found, error);
    }
    return std::nullopt;
}

std::vector<std::string> Resources::list(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(locate(folder).value_or(fs::path{}), error)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

Sprite Resources::sprite(std::string_view path) {
    if (const auto known = sprites_.find(path); known != sprites_.end()) return known->second;
    Sprite& sprite = sprites_[std::string{path}];
    for (const std::string_view pattern : {"Art/{}.svg", "{}.svg", "Art/{}.png", "{}.png"}) {
        if (auto bytes = text(fmt::format(fmt::runtime(pattern), path))) {
            sprite = makeSprite(fs::path{path}.filename(), std::move(*bytes));
            break;
        }
    }
    return sprite;
}

std::vector<Sprite> Resources::sprites(std::string_view folder) {
    std::vector<Sprite> found;
    for (const std::string& name : list(folder)) {
        if (Sprite each = sprite(fmt::format("{}/{}", folder, name))) found.push_back(std::move(each));
    }
    return found;
}

}  // namespace quorbly
