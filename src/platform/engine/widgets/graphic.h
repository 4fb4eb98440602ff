// Base of the widgets that draw something in one colour.
#pragma once

#include "platform/engine/core/color.h"
#include "platform/engine/scene/node.h"

namespace quorbly {

class Graphic : public Node {
public:
    using Node::Node;

    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    [[nodiscard]] float colorAlpha() const { return color_.a; }
    void setColorAlpha(float alpha) { color_.a = alpha; }

    /// An invisible graphic keeps its room, and its children still show.
    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

protected:
    void configure(const Attributes& attributes) override;
    virtual void paint(const Painter& painter) = 0;

private:
    void draw(const Painter& painter) final;

    Color color_;
    bool visible_ = true;
};

}  // namespace quorbly
