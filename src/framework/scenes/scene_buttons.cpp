/*
 * Turns taps into calls of CUtils::LoadScene, and the stage's sceneLoaded signal into a separate
 * event for each of three scene names.
 */
#include "framework/scenes/scene_buttons.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/scenes/screen_fader.h"

namespace quorbly {

void GotoScene::onCreate() {
    // On a node that is no button nothing is listened to, and LoadScene runs only when other code
    // calls it.
    if (auto* button = node().tryAs<Button>()) listen(button->clicked, &GotoScene::LoadScene);
}

void GotoScene::LoadScene() {
    CUtils::LoadScene(ctx, sceneIndex_, useScreenFader_);
}

void ButtonGotoScene::OnButtonClick() {
    MyButton::OnButtonClick();
    // The base call has already played the click, so a tap under an open dialog is heard but loads
    // nothing.
    if (!isDialogActive(ctx)) CUtils::LoadScene(ctx, sceneIndex_, useScreenFader_);
}

void ButtonPlay::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::LoadScene(ctx, CommonConst::GAMEPLAY_SCENE_NO, useScreenFader_);
}

void SceneDelegates::onCreate() {
    listen(engine().stage().sceneLoaded, [this](const Scene& scene) {
        if (scene.name == CommonConst::START_SCENE) OnSceneLoaded(startScene);
        if (scene.name == CommonConst::HOME_SCENE) OnSceneLoaded(homeScene);
        if (scene.name == CommonConst::MAIN_SCENE) OnSceneLoaded(gameScene);
    });
}

}  // namespace quorbly
