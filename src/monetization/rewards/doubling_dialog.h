// Base of the two dialogs that pay a reward which a video can double.
#pragma once

#include "framework/dialogs/dialog.h"

namespace quorbly {

class DoublingDialog : public Dialog {
public:
    using Dialog::Dialog;

protected:
    void celebrate();
    /// Makes way for the gift that waits; or else, with `reopen`, for the dialog that the reward came from.
    void moveOn(bool reopen);
};

}  // namespace quorbly
