// The home screen. On its first visit it brings up what is kept for the rest of the run.
#pragma once

#include "framework/scenes/base_controller.h"

namespace quorbly {

class FirstSceneController final : public BaseController {
public:
    using BaseController::BaseController;

    void NavigateBack() override;
    void btnPlay();

private:
    void onCreate() override;
    void onStart() override;

    Node& guestButton_ = bind("guestButton");
};

}  // namespace quorbly
