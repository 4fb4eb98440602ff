// The level selection: one numbered button for each puzzle of the chosen level.
#pragma once

#include "framework/scenes/base_controller.h"
#include "gameplay/selection/standing.h"

namespace quorbly {

// Look and click handler are chosen once, in setUp, so a button does not follow a later change of
// the frontier.
class LevelButton final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void setUp(Position puzzle);
    void OnButtonClick();
    void ToastMSG();

private:
    // Kept from setUp, so that a click can make it the active position.
    Position puzzle_;
    Color completedTextColor_ = attribute<Color>("completedTextColor");
    Color lockedTextColor_ = attribute<Color>("lockedTextColor");
};

class SelectLevelController final : public BaseController {
public:
    using BaseController::BaseController;

    void LoadLevelScene();
    void BuildScene() override { LoadLevelScene(); }
    void NavigateBack() override;

private:
    // Reads the stored world and sub-world names, so both must be set before the call.
    void showSummary(int solved, int puzzles);
};

}  // namespace quorbly
