// A picture that the host can draw at any size.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace quorbly {

struct Picture {
    std::string name;   ///< The file name without folder and extension.
    std::string bytes;  ///< An SVG, PNG or JPEG file.
    std::size_t hash;   ///< Of the bytes. The host keeps its rasters under it.
};

using Sprite = std::shared_ptr<const Picture>;

inline Sprite makeSprite(std::string name, std::string bytes) {
    const std::size_t hash = std::hash<std::string>{}(bytes);
    return std::make_shared<const Picture>(Picture{std::move(name), std::move(bytes), hash});
}

}  // namespace quorbly
