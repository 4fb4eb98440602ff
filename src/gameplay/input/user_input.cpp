#include "gameplay/input/user_input.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/header/header_manager.h"

namespace quorbly {

void UserInput::onUpdate() {
    if (!find<HeaderManager>()) return;
    if (engine().input().backPressed()) goBack();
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
