// The top of the gameplay scene during a race: both players, their scores and the clock.
#pragma once

#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

class MutiplayerMainUI final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void UpdateTimerText(int time);
    void UpdateMyScore(const std::string& score);
    /// An empty text changes nothing.
    void UpdateOpponentScore(const std::string& score);

    /// The opponent's score as last shown; empty before the first.
    std::string OppScore;

private:
    void onCreate() override;
    void onStart() override;
    void onDisable() override;
    void floatPoints(const std::string& score);

    Text& player1Score_ = bind<Text>("player1Score");
    Text& player2Score_ = bind<Text>("player2Score");
    Text& txtPoints_ = bind<Text>("txtPoints");
    Text& TimerText_ = bind<Text>("TimerText");
    Color WarningColor_ = attribute<Color>("WarningColor");
};

}  // namespace quorbly
