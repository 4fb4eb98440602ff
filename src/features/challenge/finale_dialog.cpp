/*
 * Plays a timed celebration of text lines, particles and sounds, and then hands control to the
 * player. The close button doubles as the record of progress: while it is not interactable,
 * onEnable starts the routine, and finish() ends that state by unlocking both buttons. From then
 * on the player can share, which hides the buttons for a while, or close, which leads to the world
 * scene.
 */
#include "features/challenge/finale_dialog.h"

#include <array>

#include "framework/feedback/sound.h"
#include "framework/scenes/screen_fader.h"
#include "monetization/sharing/share_screen.h"
#include "platform/engine/flow/tweens.h"
#include "platform/engine/widgets/particles.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {
namespace {

constexpr auto kLines = std::to_array<std::string_view>({"T1", "T2", "T3"});
constexpr float kFanfareVolume = 0.7F;
constexpr float kEffectVolume = 0.25F;
constexpr float kLineScale = 500;
constexpr float kLineSeconds = 0.5F;
constexpr float kBeatSeconds = 1;
constexpr float kLastBeatSeconds = 1.5F;
constexpr float kShareSeconds = 2;
constexpr float kButtonFadeSeconds = 0.3F;

}  // namespace

void ZovedirizDialog::onCreate() {
    listen(btnShare_.clicked, &ZovedirizDialog::Share);
    listen(btnClose_.clicked, &ZovedirizDialog::btnClose);
}

void ZovedirizDialog::onEnable() {
    if (!btnClose_.interactable()) start(PlayAnimText());
}

// The waits add up to 1 + 3 × 0.5 + 1 + 1 + 1 + 1.5 = 7 seconds before the buttons unlock.
Routine ZovedirizDialog::PlayAnimText() {
    auto& sound = instance<Sound>();
    sound.Play(Sound::Others::Zovediriz, kFanfareVolume);
    co_await seconds(kBeatSeconds);
    for (const std::string_view id : kLines) {
        Text& line = bind<Text>(id);
        line.setVisible(true);
        // With from(), 500 is the starting scale, and the line shrinks to its own size.
        tween::scale(line, kLineScale, kLineSeconds).from().ease(Ease::InFlash);
        sound.Play(Sound::Others::PenAlphabets, kEffectVolume);
        co_await seconds(kLineSeconds);
    }
    play("P1");
    play("P6");
    sound.Play(Sound::Others::WorldUp, kEffectVolume);
    co_await seconds(kBeatSeconds);
    bind("P4").setActive(true);
    sound.Play(Sound::Others::WorldUp, kEffectVolume);
    co_await seconds(kBeatSeconds);
    play("P5");
    co_await seconds(kBeatSeconds);
    play("P2");
    co_await seconds(kLastBeatSeconds);
    play("P3");
    finish();
}

void ZovedirizDialog::play(std::string_view particlesId) {
    bind<Particles>(particlesId).play();
}

// Comes after the last wait, so a celebration that is cut short stores neither flag and sends no
// event.
void ZovedirizDialog::finish() {
    btnShare_.setInteractable(true);
    btnClose_.setInteractable(true);
    tween::fadeGroup(buttons_, 1, kButtonFadeSeconds);
    prefs.HaveYouCompleteCategory.set(true);
    prefs.AreYouZovediriz.set(true);
    ctx.analytics.SendEvent("activity", "event", "vantorionlevelreached");
}

void ZovedirizDialog::Share() {
    bind<Particles>("P5").stop();
    consts.IS_Zovediriz_Press = true;
    // While hidden, the buttons cannot start a second share either.
    buttons_.setActive(false);
    CUtils::ShareScreen(ctx, *this);
    // The share dialog takes this one's place by then. Should it not, the way out is back.
    after(kShareSeconds, [this] { buttons_.setActive(true); });
}

void ZovedirizDialog::btnClose() {
    instance<Sound>().Stop();
    CUtils::LoadScene(ctx, CommonConst::WORLD_SCENE_NO, true);
    Close();
}

}  // namespace quorbly
