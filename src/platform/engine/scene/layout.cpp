/*
 * Gives nodes their corner and size, with the whole x pass finished before the y pass begins.
 * `wanted` and `content` call each other down the tree to measure what a node needs, while
 * `arrange` hands out the parent's room and then goes into the children that are dirty. Results
 * are written in `assign`, where a changed size marks the child dirty, so the pass that resized it
 * also descends into it. The root's own size has to be set beforehand, because nothing here
 * assigns it.
 */
#include "platform/engine/scene/layout.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace quorbly {
namespace {

bool runsAlong(const Flow& flow, int axis) {
    return flow.kind == (axis == 0 ? Flow::Kind::Row : Flow::Kind::Column);
}

// The minimum is applied last and so wins a conflict: a minimum of 50 with a maximum of 30 gives
// 50.
float limited(const Box& box, int axis, float length) {
    return std::max(box.minSize[axis], std::min(length, box.maxSize[axis]));
}

float gaps(const Flow& flow, int axis, int items) {
    return flow.gap[axis] * static_cast<float>(std::max(items - 1, 0));
}

// The row count rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, and no items give 0.
// The division needs `columns` to be at least 1.
int gridTracks(const Flow& flow, int axis, int items) {
    return axis == 0 ? flow.columns : (items + flow.columns - 1) / flow.columns;
}

}  // namespace

void Layout::run(Node& root) {
    if (!root.layoutDirty_) return;
    arrange(root, 0);
    arrange(root, 1);
}

bool Layout::inFlow(const Node& child) {
    return child.active_ && !child.box_.floating && !child.box_.bleed;
}

// A `Fill` node is measured by its content here, so it still counts towards the size of a parent
// that fits its children.
float Layout::wanted(const Node& node, int axis) {
    const Box& box = node.box_;
    return limited(box, axis, box.sizing[axis] == Sizing::Fixed ? box.size[axis] : content(node, axis));
}

float Layout::content(const Node& node, int axis) {
    float sum = 0;
    float largest = 0;
    int count = 0;
    for (const auto& child : node.children_) {
        if (!inFlow(*child)) continue;
        const float length = wanted(*child, axis) + child->box_.margin.total()[axis];
        sum += length;
        largest = std::max(largest, length);
        ++count;
    }
    const Flow& flow = node.flow_;
    if (runsAlong(flow, axis)) {
        largest = sum + gaps(flow, axis, count);
    } else if (flow.kind == Flow::Kind::Grid) {
        const int tracks = gridTracks(flow, axis, count);
        largest = largest * static_cast<float>(tracks) + gaps(flow, axis, tracks);
    }
    return std::max(largest + node.innerPadding().total()[axis], node.ownLength(axis));
}

void Layout::arrange(Node& node, int axis) {
    const Flow& flow = node.flow_;
    const Insets padding = node.innerPadding();
    const float start = padding.before[axis];
    const float room = node.size_[axis] - padding.total()[axis];
    const bool isGrid = flow.kind == Flow::Kind::Grid;
    if (runsAlong(flow, axis)) arrangeLine(node, axis, start, room);
    if (isGrid) arrangeGrid(node, axis, start, room);

    for (const auto& child : node.children_) {
        const Box& box = child->box_;
        if (box.bleed) {
            const float window = node.engine().stage().view().size()[axis];
            // The window's room is centred on the node: a node 1000 wide in a window of 1200
            // starts it at -100.
            anchor(*child, axis, (node.size_[axis] - window) / 2, window, box.anchor[axis]);
        } else if (box.floating) {
            anchor(*child, axis, 0, node.size_[axis], box.anchor[axis]);
        } else if (flow.kind == Flow::Kind::Anchored || !child->active_) {
            // An inactive child of a row, column or grid also lands here, so it has a rectangle
            // although the flow leaves it no room.
            anchor(*child, axis, start, room, box.anchor[axis]);
        } else if (!isGrid && !runsAlong(flow, axis)) {
            anchor(*child, axis, start, room, flow.align);
        }
        if (child->layoutDirty_) arrange(*child, axis);
    }
    // The flag has to survive the x pass, or the y pass would not descend into the same nodes.
    if (axis == 1) node.layoutDirty_ = false;
}

void Layout::arrangeLine(Node& node, int axis, float start, float room) {
    int count = 0;
    int fillers = 0;
    float spare = room;
    for (const auto& child : node.children_) {
        if (!inFlow(*child)) continue;
        const bool fills = child->box_.sizing[axis] == Sizing::Fill;
        spare -= child->box_.margin.total()[axis] + (fills ? 0 : wanted(*child, axis));
        fillers += fills ? 1 : 0;
        ++count;
    }
    spare -= gaps(node.flow_, axis, count);

    // With a room of 300, gaps of 10, one child of 100 and two fillers without margins, 180 is
    // spare and the share is 90.
    const float share = fillers > 0 ? spare / static_cast<float>(fillers) : 0;
    float cursor = start + (fillers > 0 ? 0 : spare * node.flow_.justify);
    for (const auto& child : node.children_) {
        if (!inFlow(*child)) continue;
        const Box& box = child->box_;
        const float length = box.sizing[axis] == Sizing::Fill ? limited(box, axis, share) : wanted(*child, axis);
        assign(*child, axis, cursor + box.margin.before[axis], length);
        cursor += length + box.margin.total()[axis] + node.flow_.gap[axis];
    }
}

void Layout::arrangeGrid(Node& node, int axis, float start, float room) {
    const Flow& flow = node.flow_;
    const auto count = std::ranges::count_if(node.children_, [](const auto& child) { return inFlow(*child); });
    // At least one track, so that a grid without children in its flow does not divide by zero
    // below.
    const int tracks = std::max(gridTracks(flow, axis, static_cast<int>(count)), 1);
    // Columns share the width. Rows keep their own height and start at the top.
    const float span = axis == 0 ? room : content(node, axis) - node.innerPadding().total()[axis];
    // A span of 320 with 3 columns and gaps of 10 gives cells of 100, which start at 0, 110 and
    // 220.
    const float cell = (span - gaps(flow, axis, tracks)) / static_cast<float>(tracks);
    int index = 0;
    for (const auto& child : node.children_) {
        if (!inFlow(*child)) continue;
        const int track = axis == 0 ? index % flow.columns : index / flow.columns;
        anchor(*child, axis, start + static_cast<float>(track) * (cell + flow.gap[axis]), cell,
               child->box_.anchor[axis]);
        ++index;
    }
}

void Layout::anchor(Node& child, int axis, float start, float room, float alignment) {
    const Box& box = child.box_;
    room -= box.margin.total()[axis];
    const float length = box.sizing[axis] == Sizing::Fill ? limited(box, axis, room) : wanted(child, axis);
    assign(child, axis, start + box.margin.before[axis] + (room - length) * alignment, length);
}

void Layout::assign(Node& child, int axis, float start, float length) {
    child.corner_[axis] = start + child.box_.offset[axis];
    // A move alone marks nothing, because children are placed relative to this corner.
    if (child.size_[axis] == length) return;
    child.size_[axis] = length;
    child.layoutDirty_ = true;
}

}  // namespace quorbly
