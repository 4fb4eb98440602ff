// How nodes get their rectangles: anchored in their parent, or in its row, column or grid.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/engine/core/geometry.h"

namespace quorbly {

class Node;

enum class Sizing : std::uint8_t {
    Fixed,  ///< `Box::size`.
    Fit,    ///< As large as the content.
    Fill,   ///< The parent's room, or an equal share of what a row or column has left.
};

/// What a node asks of its parent. Each pair is x, y.
struct Box {
    Sizing sizing[2]{Sizing::Fill, Sizing::Fill};
    Vec2 size{0};
    Vec2 minSize{0};
    Vec2 maxSize{std::numeric_limits<float>::max()};
    Vec2 anchor{0.5F};  ///< (0, 0) is the parent's top left corner, (1, 1) its bottom right.
    Vec2 offset{0};
    Insets margin;
    bool floating = false;  ///< Anchored to the parent's whole rectangle, outside its flow and padding.
    bool bleed = false;     ///< Its room is the whole window.
};

/// How a node arranges its active children.
struct Flow {
    enum class Kind : std::uint8_t { Anchored, Row, Column, Grid };

    Kind kind = Kind::Anchored;
    Vec2 gap{0};
    Insets padding;
    float align = 0.5F;    ///< Across a row or column: 0 is the start, 1 the end.
    float justify = 0.5F;  ///< Along it.
    int columns = 1;       ///< Of a grid, whose cells are all as large as its largest child.
};

/// Lays out widths first and then heights, so that a wrapped text knows its height. It only visits what has changed.
class Layout {
public:
    static void run(Node& root);

private:
    static void arrange(Node& node, int axis);
    static void arrangeLine(Node& node, int axis, float start, float room);
    static void arrangeGrid(Node& node, int axis, float start, float room);
    static void anchor(Node& child, int axis, float start, float room, float alignment);
    static void assign(Node& child, int axis, float start, float length);

    static float wanted(const Node& node, int axis);
    static float content(const Node& node, int axis);
    static bool inFlow(const Node& child);
};

}  // namespace quorbly
