/*
 * Runs the banner as a routine that punches, rests, shrinks and hides. The banner's active state
 * doubles as the busy flag, so it must be switched on here and off when the shrink completes.
 */
#include "gameplay/puzzle/compliment.h"

#include "framework/feedback/sound.h"
#include "platform/engine/flow/tweens.h"

namespace quorbly {

constexpr float kPunch = 0.1F;
constexpr float kPunchSeconds = 0.5F;
constexpr int kPunchVibrato = 8;
constexpr float kRestSeconds = 0.5F;
constexpr float kShrinkSeconds = 0.3F;

void Compliment::ShowRandom() {
    if (isShowing() || consts.Compliment_Type.empty()) return;
    const std::string& text = ctx.random.pick(consts.Compliment_Type);
    start(animate(text, ctx.random.pick(colors_)));
}

void Compliment::Show(int type) {
    if (isShowing() || type < 0 || type >= std::ssize(consts.Compliment_Type)) return;
    start(animate(consts.Compliment_Type[type], plainColor_));
}

// The text comes by value because the routine outlives the call that starts it.
Routine Compliment::animate(std::string text, Color color) {
    instance<Sound>().Play(Sound::Others::Compliments, Sound::BUTTON_VOL);
    txtCompliment_.setText(text);
    banner_.setColor(color);
    // The previous shrink left the scale at 0.
    banner_.setScale(1);
    banner_.setActive(true);
    tween::punchScale(banner_, kPunch, kPunchSeconds, kPunchVibrato);
    // Punch and rest take 0.5 + 0.5 = 1 second.
    co_await seconds(kPunchSeconds + kRestSeconds);
    tween::scale(banner_, 0, kShrinkSeconds).ease(Ease::InBack).onComplete([this] { banner_.setActive(false); });
}

}  // namespace quorbly
