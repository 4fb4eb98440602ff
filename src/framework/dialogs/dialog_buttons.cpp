/*
 * Sends a dialog request on a click, or closes the nearest dialog found by climbing from the
 * button's node.
 */
#include "framework/dialogs/dialog_buttons.h"

namespace quorbly {

void ButtonOpenDialog::OnButtonClick() {
    MyButton::OnButtonClick();
    showDialog(ctx, dialogType_, dialogShow_);
}

void ButtonCloseDialog::close() {
    Node* above = &node();
    while (above && !above->tryAs<Dialog>()) above = above->parent();
    if (above) above->as<Dialog>().Close();
}

}  // namespace quorbly
