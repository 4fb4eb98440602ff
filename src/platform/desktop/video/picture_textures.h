// Pictures as textures. An SVG is rasterised once, at the size and crop in which it is shown.
#pragma once

#include <map>
#include <tuple>
#include <unordered_map>

#include "platform/desktop/video/sdl_handles.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/draw/sprite.h"

namespace quorbly {

/// The middle of the picture, `shown` of it each way, as `pixels`. Null when the picture does not decode.
SdlPtr<SDL_Surface> rasterisePicture(const Picture& picture, glm::ivec2 pixels, Vec2 shown = Vec2{1});

class PictureTextures {
public:
    explicit PictureTextures(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Zero when the picture does not decode.
    Vec2 naturalSize(const Picture& picture);
    SDL_Texture* get(const Picture& picture, glm::ivec2 pixels, Vec2 shown);

    /// Frees the textures that the last frame did not use, once they take too much memory. Call it between frames.
    void trim();
    [[nodiscard]] int rasterised() const { return rasterised_; }

private:
    struct Entry {
        SdlPtr<SDL_Texture> texture;
        int pixels = 0;
        bool used = true;
    };

    SDL_Renderer& renderer_;
    std::unordered_map<std::size_t, Vec2> naturalSizes_;
    std::map<std::tuple<std::size_t, int, int, float, float>, Entry> entries_;
    int rasterised_ = 0;
};

}  // namespace quorbly
