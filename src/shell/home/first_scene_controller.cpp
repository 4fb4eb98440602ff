#include "shell/home/first_scene_controller.h"

#include "framework/animation/tween_manager.h"
#include "framework/dialogs/dialog_controller.h"
#include "framework/header/header_manager.h"
#include "framework/scenes/screen_fader.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {

constexpr float kPlayPulse = 0.92F;

void FirstSceneController::onCreate() {
    onClick("guestButton", &FirstSceneController::btnPlay);
}

void FirstSceneController::onStart() {
    BaseController::onStart();
    if (!find<HeaderManager>()) {
        engine().stage().keptRoot().instantiate("GameMaster");
        consts.Is_GameLoaded = true;
    }
    TweenManager::ButtonActiveEffect(guestButton_, kPlayPulse);
}

void FirstSceneController::NavigateBack() {
    showDialog(ctx, DialogType::Quit);
}

void FirstSceneController::btnPlay() {
    consts.MULTIPLAYER_CLICK = false;
    consts.IS_Daily_PuzzlePress = false;
    if (prefs.Unlocked_Category() >= instance<GameSkeleton_Deserialize>().Total_Categories()) {
        prefs.Active_Category.set(0);
        prefs.Active_Level.set(0);
        CUtils::LoadScene(ctx, CommonConst::WORLD_SCENE_NO, true);
        return;
    }
    prefs.setActive(prefs.unlocked());
    CUtils::LoadScene(ctx, CommonConst::GAMEPLAY_SCENE_NO, true);
}

}  // namespace quorbly
