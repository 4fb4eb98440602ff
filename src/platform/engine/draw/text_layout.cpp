/*
 * Decodes marked-up UTF-8 into letters whose advances are in font sizes, breaks them into rows and
 * places the rows in a box. Because those advances do not depend on the final size, the
 * constructor measures once, and measuring or fitting can break the same letters again for another
 * width or size. Row widths become canvas units only when multiplied by a font size.
 */
#include "platform/engine/draw/text_layout.h"

#include <algorithm>
#include <bit>

namespace quorbly {
namespace {

constexpr char32_t kReplacement = 0xfffd;
// In canvas units. Absorbs float rounding, so that text which fills its box exactly is neither
// wrapped nor shrunk.
constexpr float kSlack = 0.01F;
constexpr float kSmallestShrink = 0.3F;
constexpr float kShrinkStep = 0.94F;
// Capitals, not the font's whole body, are centred in a line, so that a label sits in the middle of its button.
constexpr float kCapHeight = 0.72F;

/// Calls `visit(code, bold)` for every character that is not part of a tag.
void forEachCharacter(std::string_view text, const auto& visit) {
    const std::u32string codes = decodeUtf8(text);
    bool bold = false;
    for (std::u32string_view rest = codes; !rest.empty();) {
        const bool opens = rest.starts_with(U"<b>") || rest.starts_with(U"<B>");
        const bool closes = rest.starts_with(U"</b>") || rest.starts_with(U"</B>");
        if (opens || closes) {
            bold = opens;
            // Leaves the closing bracket in place, because the removal at the end of the loop
            // takes one more character.
            rest.remove_prefix(rest.find(U'>'));
        } else if (rest.front() != U'\r') {
            visit(rest.front(), bold);
        }
        rest.remove_prefix(1);
    }
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the sequence length: 0 for ASCII, 2 to 4 for a lead byte, and 1
        // for a continuation byte that has no lead.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0xffU >> (length + 1));
        int missing = length - 1;
        // Stops at a byte that does not continue the sequence without consuming it, so a cut-off
        // sequence costs one replacement and the next character survives.
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing) {
            code = code << 6 | (text[i++] & 0x3f);
        }
        const bool malformed = length == 1 || length > 4 || missing > 0 || code > 0x10ffff;
        codes += malformed ? kReplacement : code;
    }
    return codes;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // Leaves one more leading one in the low byte than there are trailing bytes: for 2, 0xff80
        // >> 2 is 0x3fe0, which the cast cuts to 0xe0.
        const unsigned marker = trailing == 0 ? 0 : 0xff80U >> trailing;
        bytes += static_cast<char>(marker | code >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3f));
    }
    return bytes;
}

std::string stripMarkup(std::string_view text) {
    std::u32string plain;
    forEachCharacter(text, [&](char32_t code, bool) { plain += code; });
    return encodeUtf8(plain);
}

ShapedText::ShapedText(std::string_view text, const TextStyle& style, Fonts& fonts) : style_(style) {
    forEachCharacter(text, [&](char32_t code, bool bold) {
        const Font font = bold ? Font::Black : style.font;
        // Tracking and kerning widen the gap between two letters, so they go to the earlier one
        // and the last letter of the text gets none.
        if (!letters_.empty())
            letters_.back().advance += style.tracking + fonts.kerning(font, letters_.back().code, code);
        letters_.push_back({code, font, code == U'\n' ? 0 : fonts.advance(font, code)});
    });
}

std::vector<ShapedText::Row> ShapedText::breakRows(float width, float fontSize) const {
    std::vector<Row> rows;
    Row row{0, 0, 0};
    Row upToBlank = row;
    const auto startAfter = [&](Row finished, float carried) {
        rows.push_back(finished);
        // The newline or blank that ended the row belongs to neither row.
        row = {finished.end + 1, finished.end + 1, carried};
        upToBlank = row;
    };
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        const Letter& letter = letters_[i];
        if (letter.code == U'\n') {
            startAfter({row.begin, i, row.width}, 0);
            continue;
        }
        if (letter.code == U' ') upToBlank = {row.begin, i, row.width};
        row.width += letter.advance;
        // Without a blank to break at, a long word stays whole and overflows the width; fit then
        // shrinks it.
        if (style_.wrap && row.width * fontSize > width + kSlack && upToBlank.end > row.begin) {
            // With advances of 0.5, "ab cd" reaches 2.5 at the d. In a width of 2 at font size 1,
            // "ab" is finished with 1.0, and 2.5 - 1.0 - 0.5 = 1.0 is carried over for "cd".
            startAfter(upToBlank, row.width - upToBlank.width - letters_[upToBlank.end].advance);
        }
    }
    // Added even for an empty text, because extent takes the maximum over the rows and needs at
    // least one.
    rows.push_back({row.begin, letters_.size(), row.width});
    return rows;
}

Vec2 ShapedText::extent(const std::vector<Row>& rows, float fontSize) const {
    return Vec2{std::ranges::max(rows, {}, &Row::width).width, static_cast<float>(rows.size()) * style_.lineHeight} *
           fontSize;
}

Vec2 ShapedText::measure(float width) const {
    return extent(breakRows(width, style_.fontSize), style_.fontSize);
}

TextLayout ShapedText::fit(Vec2 box) const {
    TextLayout layout{.fontSize = style_.fontSize};
    std::vector<Row> rows;
    for (;; layout.fontSize *= kShrinkStep) {
        // Broken anew at each size, since smaller letters may need fewer rows.
        rows = breakRows(box.x, layout.fontSize);
        layout.size = extent(rows, layout.fontSize);
        // The spacing beyond one font size may stick out of the box: a single line at size 32 and
        // line height 1.25 is 40 high, yet fits a height of 32.
        const float leading = (style_.lineHeight - 1) * layout.fontSize;
        const bool fits = layout.size.x <= box.x + kSlack && layout.size.y - leading <= box.y + kSlack;
        // Gives up after 20 steps, at about 0.29 of the full size, and accepts text that still
        // overflows.
        if (fits || layout.fontSize <= style_.fontSize * kSmallestShrink) break;
    }

    const float bodyHeight = style_.font == Font::Icons ? 1 : kCapHeight;
    // The first baseline. At size 32 and line height 1.25 it lies 31.52 below the top of the line,
    // which leaves 8.48 both above and below the capitals.
    Vec2 pen{0, (box.y - layout.size.y) * style_.align.y + (style_.lineHeight + bodyHeight) / 2 * layout.fontSize};
    for (const Row& row : rows) {
        pen.x = (box.x - row.width * layout.fontSize) * style_.align.x;
        for (const Letter& letter : std::span{letters_}.subspan(row.begin, row.end - row.begin)) {
            if (letter.code != U' ') layout.glyphs.push_back({letter.code, letter.font, pen});
            pen.x += letter.advance * layout.fontSize;
        }
        pen.y += style_.lineHeight * layout.fontSize;
    }
    return layout;
}

}  // namespace quorbly
