// One category of the category selection: a row with its medal, which opens into the list of its levels.
#pragma once

#include "gameplay/selection/standing.h"
#include "platform/engine/widgets/particles.h"
#include "platform/engine/widgets/toggle.h"
#include "state/game_component.h"

namespace quorbly {

class Worlds final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Only one of the rows in `group` is open at a time.
    void LevelContainer(int index, ToggleGroup& group);
    /// Plays when the medal of a category that was just completed lands on the row.
    void celebrate();
    [[nodiscard]] bool isOpen() const { return fold_.activeSelf(); }

    /// Raised when the list of levels starts to open.
    Event<> opened;

    Toggle& WorldToggle = bind<Toggle>("WorldToggle");
    Node& BadgeBG = bind("BadgeBG");
    Image& Badge = bind<Image>("Badge");
    Button& ThemeImage = bind<Button>("ThemeImage");

private:
    void onCreate() override { listen(WorldToggle.changed, &Worlds::OnValueChangeToggle); }
    void showStanding(int totalLevel);
    void showThemeGift(int index);
    void CreateLevel(int index, int totalLevel);
    void OnValueChangeToggle(bool on);
    void ShowLevels();
    void HideLevels();
    Tween& unfold(float to);

    /// The list is as high as this node lets it be, so the rows below slide rather than jump.
    Node& fold_ = bind("levelsFold");
    Node& levels_ = bind("levels");
    Color tcCatName_ = attribute<Color>("tcCatName");
    Color tcLevelName_ = attribute<Color>("tcLevelName");
    Color lockedBadgeColor_ = attribute<Color>("lockedBadgeColor");
    Standing standing_ = Standing::Locked;
    float unfolded_ = 0;
};

}  // namespace quorbly
