/*
 * Turns encoded pictures into SDL surfaces and textures, and keeps the textures for reuse. Bytes
 * that start with '<' and hold a viewBox are taken as SVG: their opening tag is replaced by one
 * with the wanted crop and size, so that decoding yields the final pixels. Other bytes are decoded
 * as a bitmap, then cropped and stretched. The cache depends on marks that get() sets and trim()
 * reads and clears.
 */
#include "platform/desktop/video/picture_textures.h"

#include <optional>
#include <sstream>

#include <SDL_image.h>
#include <fmt/format.h>

namespace quorbly {
namespace {

constexpr int kMostIdlePixels = 2'000'000;

struct Svg {
    Rect viewBox;
    // A view into the picture's bytes, so it must not outlive them.
    std::string_view body;  ///< All that follows the opening tag.
};

std::optional<Svg> readSvg(std::string_view bytes) {
    constexpr std::string_view kViewBox = "viewBox=\"";
    // Without a viewBox the position is npos, so the search for the tag's end finds nothing either
    // and the bytes go the bitmap way.
    const std::size_t numbers = bytes.starts_with('<') ? bytes.find(kViewBox) : std::string_view::npos;
    const std::size_t tagEnd = bytes.find('>', numbers);
    if (tagEnd == std::string_view::npos) return std::nullopt;
    Vec2 corner{0};
    Vec2 size{0};
    std::istringstream{std::string{bytes.substr(numbers, tagEnd - numbers).substr(kViewBox.size())}} >> corner.x >>
        corner.y >> size.x >> size.y;
    return Svg{{corner, corner + size}, bytes.substr(tagEnd + 1)};
}

SdlPtr<SDL_Surface> decode(std::string_view bytes) {
    return SdlPtr<SDL_Surface>{IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)};
}

SdlPtr<SDL_Surface> resampleBitmap(const Picture& picture, glm::ivec2 pixels, Vec2 shown) {
    const SdlPtr<SDL_Surface> decoded = decode(picture.bytes);
    if (!decoded) return nullptr;
    // The stretch works only between 32-bit surfaces of one format.
    const SdlPtr<SDL_Surface> source{SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
    SdlPtr<SDL_Surface> scaled{SDL_CreateRGBSurfaceWithFormat(0, pixels.x, pixels.y, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!source || !scaled) return nullptr;
    const glm::ivec2 whole{source->w, source->h};
    const glm::ivec2 part = Vec2{whole} * shown;
    // Of a 200x100 bitmap with `shown` {0.5, 1}, this takes 100x100 pixels starting at {50, 0}.
    const SDL_Rect middle{(whole.x - part.x) / 2, (whole.y - part.y) / 2, part.x, part.y};
    SDL_SoftStretchLinear(source.get(), &middle, scaled.get(), nullptr);
    return scaled;
}

}  // namespace

SdlPtr<SDL_Surface> rasterisePicture(const Picture& picture, glm::ivec2 pixels, Vec2 shown) {
    const std::optional<Svg> svg = readSvg(picture.bytes);
    if (!svg) return resampleBitmap(picture, pixels, shown);
    const Vec2 size = svg->viewBox.size() * shown;
    const Vec2 corner = svg->viewBox.center() - size / 2.F;
    return decode(
        fmt::format(R"(<svg width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none">{})",
                    pixels.x, pixels.y, corner.x, corner.y, size.x, size.y, svg->body));
}

Vec2 PictureTextures::naturalSize(const Picture& picture) {
    // The zero put in first stays when nothing decodes, so a broken picture is tried only once.
    const auto [known, fresh] = naturalSizes_.try_emplace(picture.hash, 0);
    if (!fresh) return known->second;
    if (const std::optional<Svg> svg = readSvg(picture.bytes)) {
        known->second = svg->viewBox.size();
    } else if (const SdlPtr<SDL_Surface> bitmap = decode(picture.bytes)) {
        known->second = {bitmap->w, bitmap->h};
    }
    return known->second;
}

SDL_Texture* PictureTextures::get(const Picture& picture, glm::ivec2 pixels, Vec2 shown) {
    const auto [known, fresh] = entries_.try_emplace({picture.hash, pixels.x, pixels.y, shown.x, shown.y});
    Entry& entry = known->second;
    // A failed picture keeps its entry with a null texture and is not tried again on each frame.
    if (fresh) {
        ++rasterised_;
        entry.pixels = pixels.x * pixels.y;
        if (const auto surface = rasterisePicture(picture, pixels, shown)) {
            entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
        }
    }
    entry.used = true;
    return entry.texture.get();
}

void PictureTextures::trim() {
    long idle = 0;
    for (const auto& [key, entry] : entries_) idle += entry.used ? 0 : entry.pixels;
    // All idle textures go together, and only above the limit. The marks are cleared afterwards,
    // to start the next frame's count.
    if (idle > kMostIdlePixels) std::erase_if(entries_, [](const auto& each) { return !each.second.used; });
    for (auto& [key, entry] : entries_) entry.used = false;
}

}  // namespace quorbly
