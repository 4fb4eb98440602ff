// What the engine needs to know of the host's fonts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorbly {

enum class Font : std::uint8_t { Regular, Bold, Black, Icons };

class Fonts {
public:
    virtual ~Fonts() = default;

    /// Both distances are fractions of the font size.
    virtual float advance(Font font, char32_t glyph) = 0;
    virtual float kerning(Font font, char32_t previous, char32_t glyph) = 0;
    /// The glyph of the icon font that has this name.
    virtual std::optional<char32_t> icon(std::string_view name) = 0;
};

}  // namespace quorbly
