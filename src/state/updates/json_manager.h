// The content manager: it brings the content up at the start, a step a frame, and then looks for a newer set.
#pragma once

#include "state/game_component.h"
#include "state/updates/content_download.h"

namespace quorbly {

class JsonManager final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// The steps that belong to higher folders.
    struct StartUpSteps {
        Callback<> createStore;
        Callback<bool> CompleteJsonDownload;  ///< Is told `hasUpdatedBefore`.
    };

    /// Runs the start-up sequence. No step of it waits for the network.
    void begin(StartUpSteps steps);

    [[nodiscard]] bool hasUpdatedBefore() const { return ctx.content.hasUpdatedBefore(); }

private:
    void onCreate() override;
    Routine startUp();

    StartUpSteps steps_;
    ContentDownload download_{ctx};
};

}  // namespace quorbly
