/*
 * Draws either a sprite or a rounded panel, set up from template attributes. The panel is built
 * from back to front: a lip lowered by the edge, the face, then the border. The edge takes height
 * from the face, so it also counts as bottom padding.
 */
#include "platform/engine/widgets/image.h"

#include "platform/engine/templates/attributes.h"

namespace quorbly {

constexpr float kLipShade = 0.74F;

void Image::setEdge(float height) {
    edge_ = height;
    // The edge is part of the inner padding, so a new height can move the children.
    invalidateLayout();
}

void Image::setBorder(float width, Color color) {
    border_ = width;
    borderColor_ = color;
}

void Image::configure(const Attributes& attributes) {
    Graphic::configure(attributes);
    attributes.read("sprite", sprite_);
    attributes.choose("fit", fit_, {{"contain", Fit::Contain}, {"cover", Fit::Cover}, {"stretch", Fit::Stretch}});
    attributes.read("slice", slice_);
    attributes.read("fillAmount", fillAmount_);
    if (attributes.is("radius", "round")) {
        // paintFace caps the radius at half of the smaller side, so the largest float means round
        // ends at any size.
        radius_ = std::numeric_limits<float>::max();
    } else {
        attributes.read("radius", radius_);
    }
    attributes.read("edge", edge_);
    if (Color lip; attributes.read("edgeColor", lip)) edgeColor_ = lip;
    attributes.read("border", border_);
    attributes.read("borderColor", borderColor_);
}

Insets Image::innerPadding() const {
    Insets padding = flow().padding;
    padding.after.y += edge_;
    return padding;
}

void Image::paintFace(const Painter& painter, Color face, std::optional<Color> lip, float sink) const {
    const Vec2 whole = laidOutSize();
    if (fillAmount_ <= 0) return;
    if (sprite_) {
        painter.draw(DrawSprite{sprite_.get(), whole, fit_, slice_, fillAmount_}, face);
        return;
    }

    // A nearly empty bar keeps its round ends.
    const float radius = std::min({radius_, whole.x / 2, (whole.y - edge_) / 2});
    // A round panel of 100 by 40 with an edge of 4 has a radius of 18, so a fill of 0.1 draws 36
    // wide, not 10.
    const Vec2 size{std::max(whole.x * fillAmount_, 2 * radius), whole.y - edge_};
    if (edge_ > 0) painter.draw(DrawShape{size, radius}, lip ? lip->faded(face.a) : face.shaded(kLipShade), {0, edge_});
    painter.draw(DrawShape{size, radius}, face, {0, sink});
    if (border_ > 0) painter.draw(DrawShape{size, radius, border_}, borderColor_, {0, sink});
}

}  // namespace quorbly
