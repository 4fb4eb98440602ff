/*
 * Reads the colour and visibility from the template, and lets a subclass's paint run only while
 * the graphic is visible.
 */
#include "platform/engine/widgets/graphic.h"

#include "platform/engine/templates/attributes.h"

namespace quorbly {

void Graphic::configure(const Attributes& attributes) {
    Node::configure(attributes);
    attributes.read("color", color_);
    attributes.read("visible", visible_);
}

void Graphic::draw(const Painter& painter) {
    if (visible_) paint(painter);
}

}  // namespace quorbly
