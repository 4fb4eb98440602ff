// One level in the list of a category.
#pragma once

#include "state/game_component.h"

namespace quorbly {

class WorldItem final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// The last level of a list has no line to a next one.
    void setUp(int world, int subWorld, bool isLast);
    void OnButtonClick();

private:
    void onCreate() override { onClick("button", &WorldItem::OnButtonClick); }
    [[nodiscard]] std::string name() const;

    int world_ = 0;
    int subWorld_ = 0;
};

}  // namespace quorbly
