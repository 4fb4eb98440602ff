// One player's row on the leaderboard.
#pragma once

#include "online/leaderboard/scores.h"
#include "state/game_component.h"

namespace quorbly {

class LB_Item final : public GameComponent {
public:
    static constexpr const char* kTemplate = "Leaderboard/player";

    using GameComponent::GameComponent;

    void show(const RankedScore& score, bool isOwn);

private:
    void downloadPicture(const std::string& socialId);

    /// For the first ranks.
    std::vector<Sprite> medals_{attribute<Sprite>("r1"), attribute<Sprite>("r2"), attribute<Sprite>("r3")};
};

}  // namespace quorbly
