// The loader scene: it starts the content manager and leaves for Home when the puzzles are parsed.
#pragma once

#include "state/game_component.h"

namespace quorbly {

class HomeController final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Makes the frontier the active position.
    void SetGameValue();

private:
    void onCreate() override;
    void onStart() override { start(load()); }

    Routine load();
    void CompleteJsonDownload();
    void StartGame();

    Node& BG_ = bind("BG");
};

}  // namespace quorbly
