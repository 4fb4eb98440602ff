// The banner that praises a found word.
#pragma once

#include <vector>

#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

/// A request is dropped while a banner shows.
class Compliment final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void ShowRandom();
    /// That entry of `Const::Compliment_Type`.
    void Show(int type);
    [[nodiscard]] bool isShowing() const { return banner_.activeSelf(); }

private:
    Routine animate(std::string text, Color color);

    Image& banner_ = bind<Image>("complimentBanner");
    Text& txtCompliment_ = bind<Text>("txtCompliment");
    const Color plainColor_ = banner_.color();
    const std::vector<Color> colors_ = attribute("colors", std::vector{plainColor_});
};

}  // namespace quorbly
