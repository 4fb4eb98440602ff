/*
 * Measures and draws glyphs with SDL_ttf. Each font is opened on first use, and up to twice: one
 * face stays at a fixed large size for advances and kerning, the other changes size and outline
 * for the masks. Distances and icon lookups are kept once found, while masks are rendered anew on
 * every call. Icon names are looked up in a text table that the constructor reads, so a missing
 * table shows at once and a missing font only when it is first needed.
 */
#include "platform/desktop/video/font_library.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/desktop/video/sdl_handles.h"
#include "platform/engine/core/files.h"

namespace quorbly {
namespace {

constexpr std::array kFontFiles{
    "/usr/share/fonts/truetype/lato/Lato-Regular.ttf",
    "/usr/share/fonts/truetype/lato/Lato-Bold.ttf",
    "/usr/share/fonts/truetype/lato/Lato-Black.ttf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};
constexpr const char* kIconTable = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";
constexpr int kMeasuringSize = 1000;

// A code point fits in 21 bits, so 24 for each leave no overlap. Font 1 with A (0x41) before V
// (0x56) gives 0x0001000041000056. A previous glyph of 0 marks an advance, which kerning never
// asks for.
std::uint64_t distanceKey(Font font, char32_t previous, char32_t glyph) {
    return std::uint64_t{static_cast<std::uint8_t>(font)} << 48 | std::uint64_t{previous} << 24 | glyph;
}

/// The inked part of a rendered glyph, whose pen is at `pen` of the surface.
Mask crop(const SDL_Surface& surface, glm::ivec2 pen) {
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    // The bounds start inside out. If no pixel has ink they stay so, the size is clamped to 0 and
    // the copying loops do not run.
    glm::ivec2 first{surface.w, surface.h};
    glm::ivec2 last{-1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    Mask mask{glm::max(last - first + 1, 0), first - pen};
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) mask.coverage.push_back(alphaAt(x, y));
    }
    return mask;
}

}  // namespace

const char* fontFile(Font font) {
    return kFontFiles[static_cast<int>(font)];
}

/// SDL's message leaves out the system's reason, which a second try at the file finds: a font that is installed may
/// still not open, when the game has too many files open.
std::string whyNotOpened(const char* file) {
    std::error_code error;
    if (readFile(file, error)) return fmt::format("the font {} cannot be read ({})", file, TTF_GetError());
    if (error == std::errc::no_such_file_or_directory) return fmt::format("the font {} is not installed", file);
    return fmt::format("the font {} cannot be opened ({})", file, error.message());
}

// An open font that also remembers the size and outline it is set to.
class FontLibrary::Face {
public:
    explicit Face(const char* file) {
        TTF_Init();
        font = TTF_OpenFont(file, kMeasuringSize);
        if (!font) throw std::runtime_error(whyNotOpened(file));
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        // The font has to close while SDL_ttf is still running. The library counts its TTF_Init
        // calls, so other faces keep it alive.
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* font;
    // Has to match what the constructor sets, or rasterise would skip a change that is needed.
    glm::ivec2 sizeAndOutline{kMeasuringSize, 0};
};

FontLibrary::FontLibrary() {
    std::error_code error;
    iconTable_ = readFile(kIconTable, error).value_or("");
    // A table that exists but cannot be read gets its own message. A missing one leaves the text
    // empty and ends at the check below.
    if (error && error != std::errc::no_such_file_or_directory) {
        throw std::runtime_error(fmt::format("the Material Icons font cannot be opened ({})", error.message()));
    }
    if (iconTable_.empty()) throw std::runtime_error("the Material Icons font is not installed");
}

// Defined here because destroying the faces needs the complete Face, which the header only
// declares.
FontLibrary::~FontLibrary() = default;

FontLibrary::Face& FontLibrary::open(std::unique_ptr<Face>& face, Font font) {
    if (!face) face = std::make_unique<Face>(fontFile(font));
    return *face;
}

float FontLibrary::advance(Font font, char32_t glyph) {
    const auto [known, fresh] = distances_.try_emplace(distanceKey(font, 0, glyph));
    if (fresh) {
        int advance = 0;
        TTF_Font* face = open(measuring_[static_cast<int>(font)], font).font;
        TTF_GlyphMetrics32(face, glyph, nullptr, nullptr, nullptr, nullptr, &advance);
        // Kept as a fraction of the font size, so one measurement serves them all: 560 at size
        // 1000 is 0.56, or 11.2 pixels at size 20.
        known->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return known->second;
}

float FontLibrary::kerning(Font font, char32_t previous, char32_t glyph) {
    if (previous == 0) return 0;
    const auto [known, fresh] = distances_.try_emplace(distanceKey(font, previous, glyph));
    if (fresh) {
        TTF_Font* face = open(measuring_[static_cast<int>(font)], font).font;
        known->second = static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face, previous, glyph)) / kMeasuringSize;
    }
    return known->second;
}

// The table has a line `"name": e04b,` for each icon.
std::optional<char32_t> FontLibrary::icon(std::string_view name) {
    if (const auto known = icons_.find(name); known != icons_.end()) return known->second;
    // The entry is made before the search, so a name that the table lacks is remembered as empty
    // and not searched for again.
    std::optional<char32_t>& glyph = icons_[std::string{name}];
    const std::string label = fmt::format("\"{}\": ", name);
    if (const std::size_t at = iconTable_.find(label); at != std::string::npos) {
        std::uint32_t code = 0;
        // Reading stops at the comma, so "e04b," gives 0xe04b.
        std::from_chars(iconTable_.data() + at + label.size(), iconTable_.data() + iconTable_.size(), code, 16);
        glyph = code;
    }
    return glyph;
}

Mask FontLibrary::rasterise(Font font, char32_t glyph, int size, int outline) {
    Face& face = open(drawing_[static_cast<int>(font)], font);
    // The new setting is stored and the old one compared in one step. Setting a size or outline
    // makes SDL_ttf drop its cached glyphs, so it is done only on a change.
    if (std::exchange(face.sizeAndOutline, {size, outline}) != glm::ivec2{size, outline}) {
        TTF_SetFontSize(face.font, size);
        TTF_SetFontOutline(face.font, outline);
    }
    const SdlPtr<SDL_Surface> surface{TTF_RenderGlyph32_Blended(face.font, glyph, {255, 255, 255, 255})};
    if (!surface) return {};
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face.font, glyph, &left, nullptr, nullptr, &top, nullptr);
    const int ascent = TTF_FontAscent(face.font) - 2 * outline;
    // A glyph that reaches left of the pen or above the ascent moves the pen further into the
    // surface. With outline 2, left -1, a reported ascent of 24 and top of 18, the pen is at (1,
    // 20) + 2 = (3, 22).
    return crop(*surface, glm::ivec2{std::max(-left, 0), std::max(ascent, top - 2 * outline)} + outline);
}

}  // namespace quorbly
