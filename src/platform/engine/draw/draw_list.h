// One frame as a list of commands, back to front. Its pointers are good until the next frame.
#pragma once

#include <span>
#include <variant>
#include <vector>

#include "platform/engine/core/color.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/draw/fonts.h"
#include "platform/engine/draw/sprite.h"

namespace quorbly {

/// A rectangle with round corners: filled, or only its outline when `border` is above 0.
struct DrawShape {
    Vec2 size;
    float radius = 0;
    float border = 0;
};

enum class Fit : std::uint8_t { Contain, Cover, Stretch };

struct DrawSprite {
    const Picture* picture;
    Vec2 size;
    Fit fit = Fit::Contain;
    float slice = 0;  ///< Above 0, the picture's own corners of this size do not stretch.
    float fill = 1;   ///< The fraction that shows, from the left.
};

struct Glyph {
    char32_t code;
    Font font;
    Vec2 pen;  ///< On the baseline.
};

struct DrawText {
    std::span<const Glyph> glyphs;
    float fontSize;
    float outline = 0;  ///< Above 0, only an outline of this width is drawn.
};

struct DrawCommand {
    std::variant<DrawShape, DrawSprite, DrawText> what;
    Transform transform;
    Color color;
    Rect clip;
};

struct DrawList {
    Rect view;  ///< The part of the canvas that fills the window.
    std::vector<DrawCommand> commands;
};

/// Adds one node's commands to the list, under that node's transform, group alpha and clip.
struct Painter {
    DrawList& list;
    Transform transform;
    float alpha;
    Rect clip;

    void draw(const auto& what, Color color, Vec2 offset = Vec2{0}) const {
        drawOnCanvas(what, color, transform.shifted(offset));
    }
    void drawOnCanvas(const auto& what, Color color, const Transform& placed) const {
        if (color.a > 0) list.commands.push_back({what, placed, color.faded(alpha), clip});
    }
};

}  // namespace quorbly
