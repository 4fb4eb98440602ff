/*
 * Starts the gameplay scene's banner, save and sound, runs an endless timed save of the encrypted
 * preferences, and tells by build index which scene is active. In other scenes onStart returns at
 * once.
 */
#include "framework/scenes/base_controller.h"

namespace quorbly {

constexpr float kSceneSoundDelay = 0.2F;
constexpr float kSaveInterval = 5;

void BaseController::onStart() {
    if (sceneNo != CommonConst::GAMEPLAY_SCENE_NO) return;
    events.bannerWanted(isShowBanner);
    prefs.plain().save();
    after(kSceneSoundDelay, [this] { PlaySound(); });
}

void BaseController::PlaySound() {
    instance<Sound>().Play(sound_, 0.25F);
}

Routine BaseController::SavePrefs() {
    while (true) {
        // The wait comes first, so nothing is saved in the routine's first five seconds.
        co_await seconds(kSaveInterval);
        prefs.encrypted().save();
    }
}

bool isCurrentScene(Context& ctx, int sceneNo) {
    return ctx.engine.stage().activeScene().buildIndex == sceneNo;
}

}  // namespace quorbly
