// The share of players who are said to have solved a puzzle.
#pragma once

#include <string>
#include <vector>

#include "state/game_component.h"

namespace quorbly {

/// It stands on the game-master object.
class WordHitsDigits final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// With two decimals, which differ from call to call.
    [[nodiscard]] std::string percentage(int worldNum, int levelNum, int wordNum) const;

private:
    /// The base for each category. The last one serves all that follow.
    std::vector<int> hitsDefaultValues_ = attribute("hitsDefaultValues", std::vector{0});
};

}  // namespace quorbly
