/*
 * Shapes text when its content or style changes, and fits it to its box only when painted. reshape
 * rebuilds the glyphs, measures them unwrapped and asks for a new layout; paint then fits them
 * again if the box differs from the last one. Icon uses the same path with a single glyph of the
 * icon font.
 */
#include "platform/engine/widgets/text.h"

#include "platform/engine/engine.h"

namespace quorbly {

Text::Text(Engine& engine) : Graphic(engine) {
    editBox().sizing[0] = editBox().sizing[1] = Sizing::Fit;
}

void Text::setText(std::string_view text) {
    if (text_ == text) return;
    text_ = text;
    reshape();
}

void Text::setFontSize(float size) {
    style_.fontSize = size;
    reshape();
}

void Text::setAlignment(Vec2 alignment) {
    style_.align = alignment;
    reshape();
}

void Text::setStyle(const TextStyle& style) {
    style_ = style;
    reshape();
}

void Text::reshape() {
    shaped_ = ShapedText(text_, style_, engine().fonts());
    unwrapped_ = shaped_.measure(std::numeric_limits<float>::max());
    // Forgets the box of the last fit, so that the next paint fits the new glyphs even if the size
    // stays the same.
    layoutBox_ = Vec2{-1};
    invalidateLayout();
}

void Text::configure(const Attributes& attributes) {
    // Comes before the base reads "color", so that the text's own colour wins over the inherited
    // one.
    if (Color inherited; attributes.inherit("textColor", inherited)) setColor(inherited);
    Graphic::configure(attributes);
    if (std::string font; attributes.inherit("font", font)) {
        if (font != "regular" && font != "bold" && font != "black") fail("the fonts are regular, bold and black");
        style_.font = font == "regular" ? Font::Regular : font == "bold" ? Font::Bold : Font::Black;
    }
    attributes.inherit("fontSize", style_.fontSize);
    attributes.read("text", text_);
    attributes.read("wrap", style_.wrap);
    attributes.read("lineHeight", style_.lineHeight);
    attributes.read("tracking", style_.tracking);
    attributes.choose<float>("textAlign", style_.align.x, {{"left", 0.F}, {"center", 0.5F}, {"right", 1.F}});
    attributes.choose<float>("verticalAlign", style_.align.y, {{"top", 0.F}, {"center", 0.5F}, {"bottom", 1.F}});
    attributes.read("outline", outline_);
    attributes.read("outlineColor", outlineColor_);
    attributes.read("shadow", shadow_);
    attributes.read("shadowColor", shadowColor_);
    // The attributes went straight into the fields, so one call here covers them all.
    reshape();
}

float Text::ownLength(int axis) const {
    // The height depends on the width, so the width has to be laid out first. Text 300 wide in a
    // box of 200 takes the height it has when wrapped at 200.
    const bool wraps = axis == 1 && laidOutSize().x < unwrapped_.x;
    return wraps ? shaped_.measure(laidOutSize().x).y : unwrapped_[axis];
}

void Text::paint(const Painter& painter) {
    if (std::exchange(layoutBox_, laidOutSize()) != laidOutSize()) layout_ = shaped_.fit(layoutBox_);
    if (layout_.glyphs.empty()) return;
    const DrawText glyphs{layout_.glyphs, layout_.fontSize};
    // Shadow, outline and glyphs are painted in this order so that each covers the one before. The
    // first two take on the text's alpha, so they fade together with it.
    if (shadow_ != 0) painter.draw(glyphs, shadowColor_.faded(colorAlpha()), {0, shadow_});
    if (outline_ > 0)
        painter.draw(DrawText{layout_.glyphs, layout_.fontSize, outline_}, outlineColor_.faded(colorAlpha()));
    painter.draw(glyphs, color());
}

bool Icon::setIcon(std::string_view name) {
    const std::optional<char32_t> glyph = engine().fonts().icon(name);
    // The single code point is viewed as a string of length one. An unknown name sets an empty
    // text, which clears the former icon.
    setText(glyph ? encodeUtf8({&*glyph, 1}) : "");
    return glyph.has_value();
}

void Icon::configure(const Attributes& attributes) {
    constexpr float kSizeBesideText = 1.15F;
    Text::configure(attributes);
    // A fixed height is used as it is. Otherwise a font size of 40 gives an icon of 46.
    const float side = box().sizing[1] == Sizing::Fixed ? box().size.y : fontSize() * kSizeBesideText;
    // Replaces the whole style, including what Text::configure read, so the font size must be used
    // before this.
    setStyle({.font = Font::Icons, .fontSize = side, .lineHeight = 1});
    if (std::string name; attributes.read("name", name) && !setIcon(name)) attributes.reject("name");
}

}  // namespace quorbly
