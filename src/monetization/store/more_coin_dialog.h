// The beginner's offer: a special pack, and the other ways to more coins.
#pragma once

#include "framework/dialogs/dialog.h"

namespace quorbly {

class MoreCoinDialog final : public Dialog {
public:
    using Dialog::Dialog;

private:
    void onCreate() override;
    void onStart() override { LoadDialog(); }
    void LoadDialog();
};

}  // namespace quorbly
