/*
 * Shows the race's names, scores and clock, and passes its start on to the session. The session
 * pushes each new time and score in here, and this component only displays them. Leaving the scene
 * puts the player's own theme back.
 */
#include "online/screens/match_header.h"

#include "framework/feedback/sound.h"
#include "framework/header/header_manager.h"
#include "online/match/match_session.h"
#include "online/screens/match_look.h"
#include "platform/engine/flow/tweens.h"

namespace quorbly {
namespace {

constexpr int kWarnFromSecond = 9;
constexpr float kEffectSeconds = 1;
constexpr float kScoreStartScale = 0.5F;
constexpr float kClockStartScale = 1.2F;
constexpr float kPointsRise = 50;

void scaleFrom(Node& node, float scale) {
    // A second update within the effect's second would otherwise leave two tweens driving the same
    // scale.
    tween::kill(node);
    node.setScale(scale);
    tween::scale(node, 1, kEffectSeconds);
}

}  // namespace

void MutiplayerMainUI::onCreate() {
    onClick("btnBack", [this] { find<HeaderManager>()->btnBack(); });
    node().setActive(consts.MULTIPLAYER_CLICK);
}

void MutiplayerMainUI::onStart() {
    showOwnSide(ctx, bind<Image>("myPlayerImg"), bind<Text>("player1Name"));
    bind<Text>("player2Name").setText(prefs.Multiplayer_Opponent_Name());
    // The bot starts only once this header is there to show its score; against a person the call
    // does nothing.
    if (auto* session = find<MatchSession>()) session->StartTheBot();
}

void MutiplayerMainUI::onDisable() {
    restorePlayersTheme(ctx);
}

void MutiplayerMainUI::UpdateTimerText(int time) {
    // At 10 the clock looks normal, from 9 to 1 it turns to the warning colour and ticks, and at 0
    // the game-over sign appears instead.
    if (time <= 0) {
        bind("GameOver").setActive(true);
        instance<Sound>().Play(Sound::Others::Compliments, 1);
    } else if (time <= kWarnFromSecond) {
        TimerText_.setColor(WarningColor_);
        scaleFrom(bind("timerFrame"), kClockStartScale);
        instance<Sound>().Play(Sound::Others::Clock, 1);
    }
    TimerText_.setNumber(time);
}

void MutiplayerMainUI::UpdateOpponentScore(const std::string& score) {
    if (score.empty()) return;
    OppScore = score;
    player2Score_.setText(score);
    scaleFrom(player2Score_, kScoreStartScale);
}

void MutiplayerMainUI::UpdateMyScore(const std::string& score) {
    floatPoints(score);
    player1Score_.setText(score);
    scaleFrom(player1Score_, kScoreStartScale);
}

void MutiplayerMainUI::floatPoints(const std::string& score) {
    txtPoints_.setText("+" + score);
    txtPoints_.setActive(true);
    // Must come before the fade and the move, because scaleFrom kills the tweens already running
    // on the node.
    scaleFrom(txtPoints_, kScoreStartScale);
    txtPoints_.setAlpha(0);
    tween::fadeGroup(txtPoints_, 1, kEffectSeconds);
    txtPoints_.setPosition({0, kPointsRise});
    tween::move(txtPoints_, {0, 0}, kEffectSeconds).onComplete([this] { txtPoints_.setActive(false); });
}

}  // namespace quorbly
