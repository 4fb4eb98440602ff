/*
 * Each frame turns the back key into a step back, or else passes a press to the guide, and then
 * updates the dragged line. Nothing is handled while there is no header.
 */
#include "gameplay/input/user_input.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/header/header_manager.h"
#include "gameplay/guides/guide_controller.h"
#include "gameplay/input/line_drawer.h"

namespace quorbly {

void UserInput::onUpdate() {
    if (!find<HeaderManager>()) return;
    const Input& input = engine().input();
    if (input.backPressed()) {
        goBack();
    } else if (auto* guides = find<GuideController>(); guides && input.pressed()) {
        guides->OnTouch();
    }
    if (auto* lineDrawer = find<LineDrawer>()) lineDrawer->UpdateLine();
}

void UserInput::goBack() {
    if (!isDialogActive(ctx)) {
        find<HeaderManager>()->btnBack();
    } else if (dialogs(ctx).IsDialogShowing(DialogType::Quit)) {
        log.debug("QUit");
        engine().requestQuit();
    } else {
        log.debug("Normal Back");
        dialogs(ctx).getCurrentDialog()->CloseByOverlay();
    }
}

}  // namespace quorbly
