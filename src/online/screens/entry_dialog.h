// The way into a race, with a coin offer beside it.
#pragma once

#include "framework/dialogs/dialog.h"

namespace quorbly {

class MultiPlayerDialog final : public Dialog {
public:
    using Dialog::Dialog;

    void Show() override;
    /// Also leaves the 1-vs-1 mode.
    void Close() override;

private:
    void onCreate() override;
    void showOffer();
    void Play();

    int offerIndex_ = 0;
};

/// It has no `DialogType`.
void showMultiplayerDialog(Context& ctx);

}  // namespace quorbly
