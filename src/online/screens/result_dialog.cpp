/*
 * Shows who won, pays the prize if it was the player, and leads back to the home scene. onCreate
 * reads the outcome from the session once and hands it to celebrate, which plays the animation
 * over time while the buttons already work. Each button tells MatchMode to leave or stay, then
 * both go through HideThis. The session and the header are looked up anew wherever they are
 * needed, and either may be absent.
 */
#include "online/screens/result_dialog.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/feedback/sound.h"
#include "framework/scenes/screen_fader.h"
#include "online/cloud/user_controller.h"
#include "online/match/match_mode.h"
#include "online/match/match_record.h"
#include "online/match/match_session.h"
#include "online/screens/match_header.h"
#include "online/screens/match_look.h"
#include "platform/engine/flow/tweens.h"
#include "platform/engine/widgets/particles.h"

namespace quorbly {
namespace {

constexpr float kSlideSeconds = 0.5F;
constexpr float kTrophyDelay = 1.5F;
constexpr float kFanfareVolume = 0.4F;

/// From just beyond the left edge of its parent, which clips it.
void slideToMiddle(Node& node) {
    node.setActive(true);
    // A parent 800 wide puts the node at x = -800, and the move brings it to 0.
    node.setPosition({-node.parent()->size().x, 0});
    tween::move(node, {0, 0}, kSlideSeconds);
}

}  // namespace

void MultiplayerWinDialog::onCreate() {
    onClick("btnBack", &MultiplayerWinDialog::btnBack);
    onClick("btnPlayAgain", &MultiplayerWinDialog::btnPlayAgain);
    showPlayers();

    const auto* session = find<MatchSession>();
    // Without a session this counts as a loss, so no prize is paid.
    const bool won = session && session->gameResult;
    bind(won ? "myCrown" : "oppoCrown").setActive(true);
    bind<Text>("winCoinsTxt").setText(fmt::format("{} Coins", Const::WON_CURRENCY_MULTIPLAYER));
    bind<Text>("ResultText").setText(won ? "YOU WON" : prefs.Multiplayer_Opponent_Name() + " Wins");
    if (won) {
        bind<Particles>("ParticleObject").play();
        instance<Sound>().Play(Sound::Others::WorldUp, kFanfareVolume);
        payOwedPrize(ctx);
    }
    start(celebrate(won));
    instance<UserController>().SaveMultiplayerPVPData();
}

void MultiplayerWinDialog::showPlayers() {
    const auto* session = find<MatchSession>();
    const auto* header = find<MutiplayerMainUI>();
    showOwnSide(ctx, bind<Image>("myPicture"), bind<Text>("myName"));
    bind<Text>("opponentName").setText(prefs.Multiplayer_Opponent_Name());
    bind<Text>("MyScore").setText(fmt::format("Score : {}", session ? session->score : 0));
    // An opponent who never scored has scored 0.
    const std::string opponentScore = header && !header->OppScore.empty() ? header->OppScore : "0";
    bind<Text>("OppScore").setText(fmt::format("Score : {}", opponentScore));
}

// A loss waits 0.5 seconds before the first coin. A win waits 0.5 + 1.5 + 0.5 = 2.5, since the
// trophy takes the text's place first. The coins then fly one by one to the winner's crown,
// whoever that is.
Routine MultiplayerWinDialog::celebrate(bool won) {
    slideToMiddle(bind("ResultText"));
    co_await seconds(kSlideSeconds);
    if (won) {
        co_await seconds(kTrophyDelay);
        bind("ResultText").setActive(false);
        slideToMiddle(bind("trophyImg"));
        co_await seconds(kSlideSeconds);
    }
    for (int coin = 0; coin < kFlyingCoins; ++coin) {
        flyCoin(ctx, anim, bind("startPos"), bind(won ? "myCrown" : "oppoCrown"));
        co_await seconds(kFlyingCoinInterval);
    }
}

void MultiplayerWinDialog::btnBack() {
    instance<MatchMode>().leave();
    HideThis();
}

void MultiplayerWinDialog::btnPlayAgain() {
    instance<MatchMode>().stay();
    HideThis();
}

void MultiplayerWinDialog::HideThis() {
    // Leaves the session before the home scene loads; one that is already gone needs nothing.
    if (auto* session = find<MatchSession>()) session->leave();
    consts.IS_COMING_FROM_MULTIPLAYER = true;
    restorePlayersTheme(ctx);
    CUtils::LoadScene(ctx, CommonConst::HOME_SCENE_NO, false);
    dialogs(ctx).CloseCurrentDialog();
}

}  // namespace quorbly
