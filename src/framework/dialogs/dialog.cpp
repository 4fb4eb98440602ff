/*
 * Runs the life of a pop-up from wiring its close controls to its end. isShowing_ guards both ways
 * of closing, so only the first call after a Show takes effect. Close animates and reports to the
 * controller, which may bring back the dialog below, while DoClose destroys the node at once and
 * leaves the controller out.
 */
#include "framework/dialogs/dialog.h"

#include "framework/animation/tween_manager.h"
#include "framework/dialogs/dialog_controller.h"

namespace quorbly {

Dialog::Dialog(const Placement& placement) : GameComponent(placement) {
    onClick("overlay", &Dialog::CloseByOverlay);
    if (cross_) onClick("btnCross", &Dialog::CloseByOverlay);
    setClosable(isClosable_);
}

void Dialog::setClosable(bool closable) {
    isClosable_ = closable;
    if (cross_) cross_->setActive(closable);
}

void Dialog::CloseByOverlay() {
    if (isClosable_) Close();
}

void Dialog::Show() {
    log.debug("[Dialog] Show::{}", node().id());
    node().setActive(true);
    anim.setActive(true);
    isShowing_ = true;
    events.onDialogsOpened();
    TweenManager::ShowDialog(anim);
}

void Dialog::Close() {
    if (!std::exchange(isShowing_, false)) return;
    overlay_.setActive(false);
    // The panel is still there while it shrinks, and a second tap must not claim a reward again.
    node().setInteractive(false);
    TweenManager::HideDialog(anim, node());
    // The report goes out while the panel still shrinks, so the dialog below returns during the
    // animation.
    if (auto* controller = find<DialogController>()) controller->OnOneDialogClosed(*this);
    events.onDialogsClosed();
}

void Dialog::DoClose() {
    if (!std::exchange(isShowing_, false)) return;
    node().destroy();
    onDialogCompleteClosed();
    events.onDialogsClosed();
}

void Dialog::Hide() {
    // Close and DoClose do nothing to a hidden dialog until Show runs again.
    isShowing_ = false;
    node().setActive(false);
}

}  // namespace quorbly
