/*
 * Places masks side by side on shelves, from the top of the newest page down, and opens another
 * page when one is full. Only the newest page is ever written to, and the cursor, shelf height and
 * page side all describe that one.
 */
#include "platform/desktop/video/mask_atlas.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

namespace quorbly {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 6;
constexpr std::uint32_t kClearWhite = 0x00ffffff;

void MaskAtlas::trim() {
    if (pages_.size() <= kMostPages) return;
    // Entries point to the pages' textures, so both go together. A page side of 0 makes the next
    // mask open a page.
    pages_.clear();
    entries_.clear();
    pageSide_ = 0;
}

MaskAtlas::Entry MaskAtlas::add(const Mask& mask) {
    ++rasterised_;
    // A clear frame around each mask keeps its neighbours out of the filtering.
    const glm::ivec2 framed = mask.size + 2;
    if (cursor_.x + framed.x > pageSide_) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    // A mask wider or higher than a normal page gets a page of its own size.
    if (cursor_.y + framed.y > pageSide_ || framed.x > pageSide_) {
        pageSide_ = std::max({kPageSide, framed.x, framed.y});
        pages_.emplace_back(
            SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageSide_, pageSide_));
        SDL_SetTextureBlendMode(pages_.back().get(), SDL_BLENDMODE_BLEND);
        cursor_ = {0, 0};
        shelfHeight_ = 0;
    }

    // The clear pixels are white, not black, so filtering does not darken the edges.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(framed.x) * framed.y, kClearWhite);
    auto coverage = mask.coverage.begin();
    for (int y = 1; y <= mask.size.y; ++y) {
        for (int x = 1; x <= mask.size.x; ++x) pixels[y * framed.x + x] |= std::uint32_t{*coverage++} << 24;
    }
    const SDL_Rect place{cursor_.x, cursor_.y, framed.x, framed.y};
    SDL_UpdateTexture(pages_.back().get(), &place, pixels.data(), framed.x * 4);

    const glm::vec2 texel{1 / static_cast<float>(pageSide_)};
    // The added 1 steps over the clear frame.
    const Entry entry{pages_.back().get(), glm::vec2{cursor_ + 1} * texel, texel, mask.size, mask.offset};
    cursor_.x += framed.x;
    shelfHeight_ = std::max(shelfHeight_, framed.y);
    return entry;
}

}  // namespace quorbly
