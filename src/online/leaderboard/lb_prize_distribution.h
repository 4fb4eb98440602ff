// The leaderboard's prize table.
#pragma once

#include <string_view>

#include "state/game_component.h"

namespace quorbly {

/// Each child of its node is one prize, with the texts "Range" and "Reward".
class LBPrizeDistribution final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// An empty text leaves the table hidden.
    void Init(std::string_view json);
};

}  // namespace quorbly
