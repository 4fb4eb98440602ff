/*
 * Dresses one wheel letter and switches it between resting and selected. The selected flag lets
 * only a real change through, so a repeated enter or exit neither plays the sound nor restarts the
 * highlight.
 */
#include "gameplay/wheel/pointer_detection.h"

#include "framework/feedback/sound.h"
#include "platform/engine/flow/tweens.h"

namespace quorbly {

constexpr float kHighlightSeconds = 0.2F;
constexpr float kSelectedScale = 1.2F;
constexpr float kFirstFrameAlpha = 0.8F;

void PointerDetection::setLetter(std::string_view letter, float size, bool required) {
    node().setSize(Vec2{size});
    text_.setText(letter);
    text_.setFontSize(size);
    // Changes the resting colour too, so that OnExit brings back the required colour and not the
    // ordinary one.
    if (required) text_.setColor(restingColor_ = requiredColor_);
    bind("requiredRing").setActive(required);
}

void PointerDetection::OnPointerEnter() {
    if (std::exchange(isSelected_, true)) return;
    instance<Sound>().Play();
    text_.setColor(selectedColor_);
    // A fade from nothing would feel like lag.
    highlight_.setAlpha(kFirstFrameAlpha);
    animateHighlight(1, kSelectedScale);
}

void PointerDetection::OnExit() {
    if (!std::exchange(isSelected_, false)) return;
    text_.setColor(restingColor_);
    animateHighlight(0, 1);
}

void PointerDetection::animateHighlight(float alpha, float scale) {
    // Clears both the fade and the scale of the previous change, so a quick exit does not compete
    // with the enter before it.
    tween::kill(highlight_);
    tween::fadeGroup(highlight_, alpha, kHighlightSeconds).ease(Ease::OutFlash);
    tween::scale(highlight_, scale, kHighlightSeconds).ease(Ease::OutFlash);
}

}  // namespace quorbly
