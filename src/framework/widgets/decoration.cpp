/*
 * Each component starts one endless tween: a turn at constant speed, or a bob that runs forwards
 * and then back.
 */
#include "framework/widgets/decoration.h"

#include "platform/engine/flow/tweens.h"

namespace quorbly {

constexpr float kBobSeconds = 1.4F;

void Spinner::onStart() {
    tween::rotateBy(node(), 360, period_).ease(Ease::Linear).loops(kForever);
}

void Bobber::onStart() {
    tween::moveBy(node(), {0, -rise_}, kBobSeconds).delay(phase_).ease(Ease::InOutSine).loops(kForever, Loop::Yoyo);
}

}  // namespace quorbly
