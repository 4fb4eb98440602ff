// Runs the backend's dependency check once, for everybody who waits for it.
#pragma once

#include <optional>
#include <vector>

#include "platform/services/hosted/dependency_status.h"
#include "state/game_component.h"

namespace quorbly {

class CloudInitializer final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Answers at once when the check has already run.
    void Initialize(Callback<DependencyStatus> callback);

private:
    std::vector<Callback<DependencyStatus>> waiting_;
    std::optional<DependencyStatus> status_;
};

}  // namespace quorbly
