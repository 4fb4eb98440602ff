// Turns marked-up UTF-8 into lines of placed glyphs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/draw/draw_list.h"

namespace quorbly {

struct TextStyle {
    Font font = Font::Bold;
    float fontSize = 32;
    float lineHeight = 1.25F;  ///< In font sizes.
    float tracking = 0;        ///< Extra room between letters, in font sizes.
    Vec2 align{0.5F};
    bool wrap = true;
};

struct TextLayout {
    std::vector<Glyph> glyphs;
    Vec2 size{0};
    float fontSize = 0;
};

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
/// The text without its `<b>` and `</b>` tags.
std::string stripMarkup(std::string_view text);

/// A text with its glyphs measured, ready to be set into boxes of any size.
class ShapedText {
public:
    ShapedText() = default;
    ShapedText(std::string_view text, const TextStyle& style, Fonts& fonts);

    /// The size at the full font size, wrapped to `width` where the style wraps.
    [[nodiscard]] Vec2 measure(float width) const;
    /// Aligned in the box, at a smaller font size when it would not fit.
    [[nodiscard]] TextLayout fit(Vec2 box) const;

private:
    struct Letter {
        char32_t code;
        Font font;
        float advance;  ///< In font sizes.
    };
    struct Row {
        std::size_t begin;
        std::size_t end;
        float width;  ///< In font sizes.
    };

    [[nodiscard]] std::vector<Row> breakRows(float width, float fontSize) const;
    [[nodiscard]] Vec2 extent(const std::vector<Row>& rows, float fontSize) const;

    TextStyle style_;
    std::vector<Letter> letters_;
};

}  // namespace quorbly
