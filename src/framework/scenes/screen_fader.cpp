/*
 * Hides a scene change behind a disc: cover scales it up, and when it is full the reveal starts
 * and the caller's action runs. CUtils::LoadScene is the way in, and sends the load through the
 * fader or straight to the stage. Both directions share reveal_, so a new cover or reveal stops
 * the one under way.
 */
#include "framework/scenes/screen_fader.h"

#include "platform/engine/flow/tweens.h"

namespace quorbly {

constexpr float G_DURATION = 0.3F;
constexpr float BGOutScale = 8;

void ScreenFader::GotoScene(int sceneIndex) {
    sceneIndex_ = sceneIndex;
    // The false matters: with true, LoadScene would find this fader again and start another cover
    // instead of loading.
    FadeOut({*this, [this] { CUtils::LoadScene(ctx, sceneIndex_, false); }});
}

void ScreenFader::cover(std::function<void()> then) {
    // A reveal left running would shrink the disc against this tween and switch the screen off at
    // its end.
    if (reveal_) reveal_->kill();
    screen_.setActive(true);
    tween::scale(gameplayFader_, BGOutScale, G_DURATION).onComplete(std::move(then));
}

// The reveal starts first, so that an action which covers the screen again can take it over.
void ScreenFader::FadeOut(Callback<> onComplete) {
    cover([this, onComplete = std::move(onComplete)] {
        FadeIn();
        onComplete();
    });
}

void ScreenFader::FadeIn() {
    if (reveal_) reveal_->kill();
    reveal_ = tween::scale(gameplayFader_, 0, G_DURATION).onComplete([this] { HideScreen(); });
}

void ScreenFader::FadeOutGamePlay(Callback<> onComplete) {
    log.debug("[Fader] FadeOutGamePLay");
    cover([this, onComplete = std::move(onComplete)] { FadeInGamePlay(onComplete); });
}

void ScreenFader::FadeInGamePlay(Callback<> onComplete) {
    log.debug("[Fader] FadeInGamePLay");
    FadeIn();
    onComplete();
}

void ScreenFader::HideScreen() {
    screen_.setActive(false);
}

void CUtils::LoadScene(Context& ctx, int sceneIndex, bool useScreenFader) {
    if (auto* fader = ctx.engine.find<ScreenFader>(); fader && useScreenFader) {
        fader->GotoScene(sceneIndex);
    } else {
        ctx.engine.stage().loadScene(sceneIndex);
    }
}

}  // namespace quorbly
