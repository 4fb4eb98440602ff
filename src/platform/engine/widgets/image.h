// A picture, or without one a rounded panel.
#pragma once

#include <optional>

#include "platform/engine/draw/draw_list.h"
#include "platform/engine/widgets/graphic.h"

namespace quorbly {

class Image : public Graphic {
public:
    using Graphic::Graphic;

    [[nodiscard]] const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }

    /// The fraction that shows, from the left.
    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = glm::clamp(amount, 0.F, 1.F); }

    [[nodiscard]] float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }
    /// The height of the darker lip along the bottom of a panel.
    [[nodiscard]] float edge() const { return edge_; }
    void setEdge(float height);
    void setBorder(float width, Color color);

protected:
    void configure(const Attributes& attributes) override;
    void paint(const Painter& painter) override { paintFace(painter, color(), edgeColor_, 0); }
    [[nodiscard]] Insets innerPadding() const override;

    /// `sink` lowers the face into the lip. Without a colour of its own the lip is a shade of the face.
    void paintFace(const Painter& painter, Color face, std::optional<Color> lip, float sink) const;
    [[nodiscard]] std::optional<Color> edgeColor() const { return edgeColor_; }

private:
    Sprite sprite_;
    Fit fit_ = Fit::Contain;
    float slice_ = 0;
    float fillAmount_ = 1;
    float radius_ = 0;
    float edge_ = 0;
    float border_ = 0;
    std::optional<Color> edgeColor_;
    Color borderColor_;
};

}  // namespace quorbly
