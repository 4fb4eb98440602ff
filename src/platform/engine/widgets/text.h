// Text that wraps to its width and shrinks rather than overflow; and icons, which are glyphs of a font.
#pragma once

#include <string>

#include "platform/engine/draw/text_layout.h"
#include "platform/engine/widgets/graphic.h"

namespace quorbly {

class Text : public Graphic {
public:
    explicit Text(Engine& engine);

    /// UTF-8, in which `<b>` and `</b>` mark bold.
    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setNumber(long long number) { setText(std::to_string(number)); }

    [[nodiscard]] float fontSize() const { return style_.fontSize; }
    void setFontSize(float size);
    /// (0, 0) is top left, (1, 1) bottom right.
    void setAlignment(Vec2 alignment);
    /// A width of 0 removes it.
    void setOutline(float width) { outline_ = width; }
    /// The width of the text without wrapping.
    [[nodiscard]] float preferredWidth() const { return unwrapped_.x; }
    [[nodiscard]] bool isIcon() const { return style_.font == Font::Icons; }

protected:
    void configure(const Attributes& attributes) override;
    void setStyle(const TextStyle& style);

private:
    void paint(const Painter& painter) override;
    [[nodiscard]] float ownLength(int axis) const override;
    void reshape();

    std::string text_;
    TextStyle style_;
    ShapedText shaped_;
    Vec2 unwrapped_{0};
    TextLayout layout_;
    Vec2 layoutBox_{-1};
    float outline_ = 0;
    float shadow_ = 0;
    Color outlineColor_ = kBlack;
    Color shadowColor_ = kBlack.withAlpha(0.25F);
};

/// A square whose glyph fills it.
class Icon final : public Text {
public:
    using Text::Text;

    /// Takes a name of the icon font. Answers false, and shows nothing, when there is no such icon.
    bool setIcon(std::string_view name);

private:
    void configure(const Attributes& attributes) override;
};

}  // namespace quorbly
