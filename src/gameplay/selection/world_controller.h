// The category selection: every category as a row, and the celebration of one that was just completed.
#pragma once

#include <vector>

#include "framework/scenes/base_controller.h"
#include "gameplay/selection/worlds.h"
#include "platform/engine/widgets/scroll_view.h"

namespace quorbly {

// The rows arrive over many frames, and the player can already open one before the last is there.
class WorldController final : public BaseController {
public:
    using BaseController::BaseController;

    void LoadCategoryScene() { start(CreateWorld()); }
    void BuildScene() override { LoadCategoryScene(); }
    void NavigateBack() override;

private:
    // Sets totalWorld_ before the first row, while WorldList_ grows with each pass.
    Routine CreateWorld();
    void openActiveCategory();
    Routine DisplayCurrentWord(int index);
    void onBadgeLanded(int index);
    void scrollTo(float position, float duration);
    [[nodiscard]] float scrollPositionOf(int index) const;
    [[nodiscard]] Worlds& nearestRow(int index) const;

    ScrollView& scrollRect_ = bind<ScrollView>("scrollRect");
    Node& categoryContainer_ = bind("categoryContainer");
    Particles& particleGroup_ = bind<Particles>("particleGroup");
    // One medal shared by the celebrations, active just from the start of a flight until it lands.
    Image& BadgeCopy_ = bind<Image>("BadgeCopy");
    ToggleGroup& toggleGroup_ = categoryContainer_.addComponent<ToggleGroup>();
    // Indexed by category; the pointers refer to components on the row nodes.
    std::vector<Worlds*> WorldList_;
    // Divides in scrollPositionOf, so it must be above zero by then.
    int totalWorld_ = 0;
};

}  // namespace quorbly
