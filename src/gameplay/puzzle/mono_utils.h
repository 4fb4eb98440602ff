// What the board, the wheel and the hints share in the gameplay scene, and the flight of an earned bomb.
#pragma once

#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

class MonoUtils final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// The template of a wheel's letter.
    static constexpr const char* letterPan = "WordGame/Letter";

    void UpdateCollectiveItemText(int count) { txtCollectiveItem_.setNumber(count); }
    /// Flies a bomb into its button, where it is counted. Leaving the scene meanwhile counts it at once.
    void CollectiveAnim(const Node& from);

    /// Where the letters of a found word start their flight.
    Node& textFlyTransform = bind("textFlyTransform");

private:
    void onStart() override { UpdateCollectiveItemText(prefs.totalCollectiveItem()); }
    void onDisable() override;
    void countBomb();

    Node& btnCollectiveItem_ = bind("btnCollectiveItem");
    Text& txtCollectiveItem_ = bind<Text>("txtCollectiveItem");
    int bombsInFlight_ = 0;
};

}  // namespace quorbly
