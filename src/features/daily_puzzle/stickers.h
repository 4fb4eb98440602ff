// The home screen's shortcuts: the daily puzzle with its progress, the seasonal challenge and a sibling game.
#pragma once

#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

class Stickers final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void ShowStickerButtons();
    void HideStickersButtons();
    /// Brings the calendar up to date.
    void OnPuzzleComplete();
    /// Brings the challenge up to date, and opens it when its reward is due.
    void SeasonalMission();
    void HideSeasonMission() { btnSeasonMission_.setActive(false); }
    void PromteApp() { btnPromoteApp_.setActive(prefs.isPromoteApp()); }
    void UpdateText(const std::string& text);

private:
    void onCreate() override;
    void onEnable() override;
    void showCountdown(bool solved);

    Text& txtDay_ = bind<Text>("txtDay");
    Text& txtMonth_ = bind<Text>("txtMonth");
    Text& txtTimer_ = bind<Text>("txtTimer");
    Image& imgCalDone_ = bind<Image>("imgCalDone");
    Node& btnDailyPuzzle_ = bind("btnDailyPuzzle");
    Node& btnPromoteApp_ = bind("btnPromoteApp");
    Node& btnSeasonMission_ = bind("btnSeasonMission");
};

}  // namespace quorbly
