// Draws a draw list as textured quads. Every edge is the edge of a mask or a picture, so all of them are smooth.
#pragma once

#include <array>

#include "platform/desktop/video/font_library.h"
#include "platform/desktop/video/mask_atlas.h"
#include "platform/desktop/video/picture_textures.h"
#include "platform/engine/draw/draw_list.h"

namespace quorbly {

class Renderer {
public:
    Renderer(SDL_Renderer& target, FontLibrary& fonts) : target_(target), fonts_(fonts) {}

    void render(const DrawList& list, glm::ivec2 pixels);
    /// How many masks and pictures have been rasterised so far.
    [[nodiscard]] int rasterised() const { return masks_.rasterised() + pictures_.rasterised(); }

private:
    /// The lines of a grid of quads along one axis: where each one is, and what it samples.
    template <std::size_t N>
    using Lines = std::array<Vec2, N>;

    void draw(const DrawShape& shape, const Transform& transform, Color color);
    void draw(const DrawSprite& sprite, const Transform& transform, Color color);
    void draw(const DrawText& text, const Transform& transform, Color color);
    template <std::size_t N>
    void drawGrid(SDL_Texture* texture, const Lines<N>& places, const Lines<N>& uvs, const Transform& transform,
                  Color color);
    [[nodiscard]] int toPixels(float units) const;

    SDL_Renderer& target_;
    FontLibrary& fonts_;
    MaskAtlas masks_{target_};
    PictureTextures pictures_{target_};
    float pixelsPerUnit_ = 1;
};

}  // namespace quorbly
