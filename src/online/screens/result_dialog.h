// How the race ended. It pays the prize of a win.
#pragma once

#include "framework/dialogs/dialog.h"

namespace quorbly {

class MultiplayerWinDialog final : public Dialog {
public:
    using Dialog::Dialog;

private:
    void onCreate() override;
    void showPlayers();
    Routine celebrate(bool won);
    void btnBack();
    void btnPlayAgain();
    void HideThis();
};

}  // namespace quorbly
