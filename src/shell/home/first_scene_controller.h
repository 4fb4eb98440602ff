// The home screen. On its first visit it brings up what is kept for the rest of the run.
#pragma once

#include "framework/scenes/base_controller.h"
#include "platform/engine/widgets/button.h"

namespace quorbly {

class FirstSceneController final : public BaseController {
public:
    using BaseController::BaseController;

    void NavigateBack() override;

private:
    void onCreate() override;
    void onStart() override;
    void onDisable() override;

    void startRun();
    void setUpMultiplayer();
    void ReadyGameData();
    void ReadyPuzzle();
    void ReadyStore();
    void RefreshPlayButton();

    void btnPlay();
    void Login();
    /// Whether a race can start now: it needs a finished first category and a connection. When it cannot, tells the
    /// player why. An arrival in the 1-vs-1 mode runs it too, and then waits for the button, so that a race is never
    /// entered unasked.
    bool btnPlayMultiplayer();
    /// The 1-vs-1 button.
    void openMultiplayer();
    void ShowDevMode();

    Node& guestButton_ = bind("guestButton");
    Button& PlayButton_ = bind<Button>("PlayButton");
    Node& MultiplayerBtn_ = bind("MultiplayerBtn");
    Node& btnNoads_ = bind("btnNoads");
    Color fbColor_ = attribute<Color>("fbColor");
    Color RegulorColor_ = attribute<Color>("RegulorColor");
};

}  // namespace quorbly
