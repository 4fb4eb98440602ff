// Lato and Material Icons from their installed packages: metrics for the engine, and masks for the renderer.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/desktop/video/mask.h"
#include "platform/engine/draw/fonts.h"

namespace quorbly {

/// Where the installed font is.
const char* fontFile(Font font);

/// Needs no display. Throws std::runtime_error when a font is not installed.
class FontLibrary final : public Fonts {
public:
    FontLibrary();
    ~FontLibrary() override;

    float advance(Font font, char32_t glyph) override;
    float kerning(Font font, char32_t previous, char32_t glyph) override;
    std::optional<char32_t> icon(std::string_view name) override;

    /// The glyph at that size, or its outline of that width, both in pixels. Its offset is from the pen.
    Mask rasterise(Font font, char32_t glyph, int size, int outline);

private:
    class Face;

    static Face& open(std::unique_ptr<Face>& face, Font font);

    std::array<std::unique_ptr<Face>, 4> measuring_;
    std::array<std::unique_ptr<Face>, 4> drawing_;
    std::unordered_map<std::uint64_t, float> distances_;
    std::string iconTable_;
    std::map<std::string, std::optional<char32_t>, std::less<>> icons_;
};

}  // namespace quorbly
