// Packs masks into a few large textures, so that text and panels draw in long batches.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/desktop/video/mask.h"
#include "platform/desktop/video/sdl_handles.h"

namespace quorbly {

class MaskAtlas {
public:
    struct Entry {
        SDL_Texture* texture;
        glm::vec2 uv;     ///< Of its top left corner.
        glm::vec2 texel;  ///< One pixel, in texture coordinates.
        glm::vec2 size;
        glm::vec2 offset;
    };

    explicit MaskAtlas(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Calls `make` only for a key that it does not hold.
    const Entry& get(std::uint64_t key, const auto& make) {
        const auto known = entries_.find(key);
        return known != entries_.end() ? known->second : entries_.emplace(key, add(make())).first->second;
    }

    /// Starts afresh when it has grown large, as resizing the window makes it. Call it between frames.
    void trim();
    [[nodiscard]] int rasterised() const { return rasterised_; }

private:
    Entry add(const Mask& mask);

    SDL_Renderer& renderer_;
    std::vector<SdlPtr<SDL_Texture>> pages_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    glm::ivec2 cursor_{0};
    int pageSide_ = 0;
    int shelfHeight_ = 0;
    int rasterised_ = 0;
};

}  // namespace quorbly
