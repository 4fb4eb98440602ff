// One letter of the wheel. `LineDrawer` decides when it is selected, so the lit letters are always the word's.
#pragma once

#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

class PointerDetection final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// `required` marks the letter that every word of the puzzle contains.
    void setLetter(std::string_view letter, float size, bool required);
    [[nodiscard]] const std::string& letter() const { return text_.text(); }

    /// Lights it, with the next letter tone.
    void OnPointerEnter();
    void OnExit();
    [[nodiscard]] bool isSelected() const { return isSelected_; }

private:
    void animateHighlight(float alpha, float scale);

    Text& text_ = bind<Text>("text");
    Node& highlight_ = bind("highlight");
    Color restingColor_ = text_.color();
    const Color requiredColor_ = attribute<Color>("requiredColor");
    const Color selectedColor_ = attribute<Color>("selectedColor");
    bool isSelected_ = false;
};

}  // namespace quorbly
