/*
 * Turns each command of a draw list into a small textured grid of triangles in window pixels.
 * render() sets the scale that all the draw overloads use, so they are valid only within it.
 * Shapes and glyphs take their masks from one atlas and sprites take their textures from the
 * picture cache; both are rasterised at the pixel size in which they appear. What is neither
 * turned nor scaled further is snapped to whole pixels to stay sharp.
 */
#include "platform/desktop/video/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>

namespace quorbly {
namespace {

enum class MaskKind : std::uint8_t { Corner, FirstFont };

std::uint64_t maskKey(int kind, std::uint32_t code, int size, int stroke) {
    // The fields must not overlap: the code has the low 24 bits, the size the next 18, the stroke
    // 14 and the kind the top 8.
    return std::uint64_t(kind) << 56 | std::uint64_t(stroke) << 42 | std::uint64_t(size) << 24 | code;
}

SDL_Color toSdl(Color color) {
    const auto byte = [](float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.F, 1.F) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Whether the map only moves and scales by exactly `scale`, so that a raster can land on whole pixels.
bool isPlain(const Transform& transform, float scale) {
    constexpr float kTolerance = 1e-3F;
    return glm::distance(transform.xAxis, {scale, 0}) + glm::distance(transform.yAxis, {0, scale}) < kTolerance;
}

}  // namespace

int Renderer::toPixels(float units) const {
    // A positive length never vanishes: at 0.5 pixels per unit, 0.4 units round to 0 but give 1.
    // Zero and negative lengths give 0.
    return units > 0 ? std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit_))) : 0;
}

void Renderer::render(const DrawList& list, glm::ivec2 pixels) {
    // Trimming comes before any drawing, while the marks still tell what the last frame used and
    // no texture of this frame is held.
    masks_.trim();
    pictures_.trim();
    // The height alone sets the scale: 1920 pixels for a view 1280 units high give 1.5 pixels per
    // unit.
    pixelsPerUnit_ = static_cast<float>(pixels.y) / list.view.size().y;
    const Transform toWindow = Transform::place({0, 0}, list.view.min, Vec2{pixelsPerUnit_}, 0);

    // This must agree with the clip set on the target: none at first, which stands for the whole
    // view. The target keeps its clip between frames, so it is reset here.
    Rect clip = list.view;
    SDL_RenderSetClipRect(&target_, nullptr);
    SDL_RenderClear(&target_);
    for (const DrawCommand& command : list.commands) {
        if (command.clip.empty()) continue;
        // The exchange stores the new clip and returns the old one, so SDL is told only when the
        // clip changes.
        if (std::exchange(clip, command.clip) != command.clip) {
            const glm::ivec2 min = glm::round(toWindow(clip.min));
            const glm::ivec2 max = glm::round(toWindow(clip.max));
            // The corners are rounded, not the size, so that clips that touch in the view also
            // touch in pixels.
            const SDL_Rect scissor{min.x, min.y, max.x - min.x, max.y - min.y};
            SDL_RenderSetClipRect(&target_, &scissor);
        }
        std::visit([&](const auto& what) { draw(what, toWindow * command.transform, command.color); }, command.what);
    }
}

template <std::size_t N>
void Renderer::drawGrid(SDL_Texture* texture, const Lines<N>& places, const Lines<N>& uvs, const Transform& transform,
                        Color color) {
    // Column x takes its position and sample from entry x, row y from entry y. Four lines make 16
    // vertices, 9 quads and 54 indices.
    constexpr int kSide = N;
    std::array<SDL_Vertex, N * N> vertices{};
    std::array<int, (N - 1) * (N - 1) * 6> indices{};
    auto index = indices.begin();
    const SDL_Color tint = toSdl(color);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int at = y * kSide + x;
            const Vec2 place = transform({places[x].x, places[y].y});
            vertices[at] = {{place.x, place.y}, tint, {uvs[x].x, uvs[y].y}};
            if (x == 0 || y == 0) continue;
            // Each vertex off the first row and column closes the quad up and to the left of it
            // with two triangles.
            for (const int back : {0, 1, kSide, 1, kSide, kSide + 1}) *index++ = at - back;
        }
    }
    SDL_RenderGeometry(&target_, texture, vertices.data(), vertices.size(), indices.data(), indices.size());
}

// One corner, mirrored four ways and stretched along the sides.
void Renderer::draw(const DrawShape& shape, const Transform& transform, Color color) {
    if (shape.size.x <= 0 || shape.size.y <= 0) return;
    const int radius = toPixels(shape.radius);
    const int border = toPixels(shape.border);
    const MaskAtlas::Entry& corner = masks_.get(maskKey(static_cast<int>(MaskKind::Corner), 0, radius, border),
                                                [&] { return cornerMask(radius, border); });
    // Units per mask pixel, taken from the rounded radius so that the curve still spans the exact
    // radius: 10 units drawn with 13 pixels give 10/13.
    const float pixel = radius > 0 ? shape.radius / static_cast<float>(radius) : 1 / pixelsPerUnit_;
    // The grid starts one pixel outside the shape, so `inner` lies size - 0.5 texels into the
    // mask, in the middle of its last texel. Both inner lines sample there, which lets the middle
    // stretch without a gradient. Small shapes stop at half their size, so that the corners never
    // cross.
    const Vec2 inner = glm::min((corner.size - 1.5F) * pixel, shape.size / 2.F);
    const Vec2 innerUv = corner.uv + (inner / pixel + 1.F) * corner.texel;
    drawGrid<4>(corner.texture, {Vec2{-pixel}, inner, shape.size - inner, shape.size + pixel},
                {corner.uv, innerUv, innerUv, corner.uv}, transform, color);
}

void Renderer::draw(const DrawSprite& sprite, const Transform& transform, Color color) {
    const Vec2 natural = pictures_.naturalSize(*sprite.picture);
    if (natural.x <= 0 || natural.y <= 0 || sprite.size.x <= 0 || sprite.size.y <= 0) return;
    const auto textureOf = [&](Vec2 size, Vec2 shown) {
        return pictures_.get(*sprite.picture, {toPixels(size.x), toPixels(size.y)}, shown);
    };

    if (sprite.slice > 0) {
        // The corners keep their size while the middle stretches: a slice of 20 on a sprite 200
        // wide puts the lines at 0, 20, 180 and 200.
        const Vec2 corner = glm::min(Vec2{sprite.slice}, sprite.size / 2.F);
        const Vec2 cornerUv = sprite.slice / natural;
        if (SDL_Texture* texture = textureOf(natural, Vec2{1})) {
            drawGrid<4>(texture, {Vec2{0}, corner, sprite.size - corner, sprite.size},
                        {Vec2{0}, cornerUv, 1.F - cornerUv, Vec2{1}}, transform, color);
        }
        return;
    }

    const Vec2 zoom = sprite.size / natural;
    const Vec2 size = sprite.fit == Fit::Contain ? natural * std::min(zoom.x, zoom.y) : sprite.size;
    // A 100x50 picture in a 200x200 sprite has zoom {2, 4}. Contain draws it at 200x100, Cover
    // shows {0.5, 1} of it, and otherwise the whole picture is stretched to 200x200.
    SDL_Texture* texture = textureOf(size, sprite.fit == Fit::Cover ? zoom / std::max(zoom.x, zoom.y) : Vec2{1});
    if (!texture) return;
    Transform placed = transform.shifted((sprite.size - size) / 2.F);
    if (isPlain(placed, pixelsPerUnit_)) {
        // Makes the quad exactly as many pixels wide and high as the texture, so that no texel is
        // blended with its neighbour.
        const Vec2 stretch = Vec2{toPixels(size.x), toPixels(size.y)} / size;
        placed = Transform::place(glm::round(placed.origin), {0, 0}, stretch, 0);
    }
    // Place and sample shrink together, so a partial fill cuts the picture off on the right and
    // does not squeeze it.
    const Vec2 filled{sprite.fill, 1};
    drawGrid<2>(texture, {Vec2{0}, size * filled}, {Vec2{0}, filled}, placed, color);
}

void Renderer::draw(const DrawText& text, const Transform& transform, Color color) {
    const int size = toPixels(text.fontSize);
    const int outline = toPixels(text.outline);
    const bool plain = isPlain(transform, pixelsPerUnit_);
    for (const Glyph& glyph : text.glyphs) {
        const int kind = static_cast<int>(MaskKind::FirstFont) + static_cast<int>(glyph.font);
        const MaskAtlas::Entry& mask = masks_.get(maskKey(kind, glyph.code, size, outline), [&] {
            return fonts_.rasterise(glyph.font, glyph.code, size, outline);
        });
        // Masks are measured in pixels. A plain glyph is only moved, to a whole pixel; another is
        // first scaled back to units, because the transform scales it up again.
        const Transform placed = plain ? Transform{.origin = glm::round(transform(glyph.pen))}
                                       : transform * Transform::place(glyph.pen, {0, 0}, Vec2{1 / pixelsPerUnit_}, 0);
        // The quad takes in the mask's clear frame, so that a turned glyph keeps a soft edge.
        drawGrid<2>(mask.texture, {mask.offset - 0.5F, mask.offset + mask.size + 0.5F},
                    {mask.uv - mask.texel / 2.F, mask.uv + (mask.size + 0.5F) * mask.texel}, placed, color);
    }
}

}  // namespace quorbly
