// The XML attributes that every node has.
#include "platform/engine/scene/node.h"
#include "platform/engine/templates/attributes.h"

namespace quorbly {
namespace {

// Spots are fractions of the width and height with y pointing down, so the bottom left is (0, 1).
void readSpot(const Attributes& attributes, std::string_view name, Vec2& target) {
    attributes.choose<Vec2>(name, target,
                            {{"top-left", {0, 0}},
                             {"top", {0.5F, 0}},
                             {"top-right", {1, 0}},
                             {"left", {0, 0.5F}},
                             {"center", {0.5F, 0.5F}},
                             {"right", {1, 0.5F}},
                             {"bottom-left", {0, 1}},
                             {"bottom", {0.5F, 1}},
                             {"bottom-right", {1, 1}}});
}

void readAlignment(const Attributes& attributes, std::string_view name, float& target) {
    attributes.choose<float>(name, target, {{"start", 0.F}, {"center", 0.5F}, {"end", 1.F}});
}

// The two words are tried before the number. A length of 120 sets both the size and `Fixed`; when
// nothing matches, the sizing stays as it was.
void readLength(const Attributes& attributes, std::string_view name, Box& box, int axis) {
    if (attributes.is(name, "fill")) {
        box.sizing[axis] = Sizing::Fill;
    } else if (attributes.is(name, "fit")) {
        box.sizing[axis] = Sizing::Fit;
    } else if (attributes.read(name, box.size[axis])) {
        box.sizing[axis] = Sizing::Fixed;
    }
}

}  // namespace

void Node::configure(const Attributes& attributes) {
    attributes.read("id", id_);
    // The flow goes first because naming a layout resets both sizings to `Fit`, which would
    // overwrite a width or height already read.
    configureFlow(attributes);
    configureBox(attributes);

    readSpot(attributes, "pivot", pivot_);
    attributes.read("scale", scale_);
    attributes.read("rotation", rotation_);
    attributes.read("alpha", alpha_);
    attributes.read("hittable", hittable_);
    attributes.read("interactive", interactive_);
    attributes.read("clip", clips_);
    if (std::string layer; attributes.read("layer", layer)) setSorting(layer);
    // Comes after the layer, because `setSorting` resets the order to 0. Without this attribute
    // and a layer, `order_` stays empty and the node sorts with its parent.
    if (int order = 0; attributes.read("order", order)) order_ = order;
    // Goes through `setActive` rather than the field, so that the layout and the activity of the
    // subtree follow.
    if (bool active = true; attributes.read("active", active)) setActive(active);
}

void Node::configureFlow(const Attributes& attributes) {
    using enum Flow::Kind;
    if (attributes.choose("layout", flow_.kind,
                          {{"anchored", Anchored}, {"row", Row}, {"column", Column}, {"grid", Grid}})) {
        // A default that `configureBox` may override: a row with a width of "fill" takes the
        // parent's room across but still fits its height.
        box_.sizing[0] = box_.sizing[1] = Sizing::Fit;
    }
    attributes.read("gap", flow_.gap);
    attributes.read("padding", flow_.padding);
    readAlignment(attributes, "align", flow_.align);
    readAlignment(attributes, "justify", flow_.justify);
    // `Layout` divides by the number of columns, so 0 must not get through.
    if (attributes.read("columns", flow_.columns) && flow_.columns < 1) attributes.reject("columns");
}

void Node::configureBox(const Attributes& attributes) {
    // Read before the single lengths, so that they win: a size of 100 by 50 with a width of "fill"
    // keeps only the height of 50.
    if (Vec2 size; attributes.read("size", size)) setSize(size);
    readLength(attributes, "width", box_, 0);
    readLength(attributes, "height", box_, 1);
    attributes.read("minWidth", box_.minSize.x);
    attributes.read("minHeight", box_.minSize.y);
    attributes.read("maxWidth", box_.maxSize.x);
    attributes.read("maxHeight", box_.maxSize.y);
    readSpot(attributes, "anchor", box_.anchor);
    attributes.read("x", box_.offset.x);
    attributes.read("y", box_.offset.y);
    attributes.read("margin", box_.margin);
    attributes.read("floating", box_.floating);
    attributes.read("bleed", box_.bleed);
}

}  // namespace quorbly
