#include "online/screens/matchmaking_dialog.h"

#include "framework/feedback/sound.h"
#include "framework/scenes/base_controller.h"
#include "framework/scenes/screen_fader.h"
#include "online/screens/match_look.h"
#include "platform/engine/flow/tweens.h"

namespace quorbly {
namespace {

constexpr float kFastestStripTurn = 0.5F;
constexpr float kSlowestStripTurn = 1;
constexpr float kSearchClipSeconds = 1.84F;
constexpr float kVolume = 0.25F;
constexpr float kPotDelay = 2;
constexpr float kCountdownDelay = 1;
constexpr int kCountFrom = 3;
constexpr float kSceneDelay = 0.5F;
constexpr float kFadeSeconds = 0.2F;

}  // namespace

void MatchMakingDialog::onCreate() {
    onClick("btnCancel", &MatchMakingDialog::CloseTheMultiplayer);
    showOwnSide(ctx, bind<Image>("myPicture"), bind<Text>("myName"));
    bind<Text>("myGamesPlayed").setNumber(prefs.Multiplayer_DB_Games_Played());
    bind<Text>("myGamesWon").setNumber(prefs.Multiplayer_DB_Games_won());
}

void MatchMakingDialog::onStart() {
    if (!IsShowing()) return;
    startSearchEffects();
    session_ = instance<MatchSession>();
    session_->CreateRoom();
    listen(session_->listener.OpponentStatus, &MatchMakingDialog::oppo);
}

void MatchMakingDialog::Close() {
    stopSearchEffects();
    stopAllRoutines();
    // Whatever closes the dialog early, the session must not go on to a race that nobody would show.
    if (session_ && !session_->isGameOver && !raceIsLoading_) session_->leave();
    Dialog::Close();
}

void MatchMakingDialog::startSearchEffects() {
    const float turn = engine().effectsRandom().range(kFastestStripTurn, kSlowestStripTurn);
    tween::scroll(avatarStrip_, 0, turn).ease(Ease::Linear).loops(kForever);
    searchSound_ =
        every(0, kSearchClipSeconds, [this] { instance<Sound>().Play(Sound::Others::MatchPlayer, kVolume); });
}

void MatchMakingDialog::stopSearchEffects() {
    tween::kill(avatarStrip_);
    if (searchSound_.running()) instance<Sound>().Stop();
    searchSound_.stop();
}

void MatchMakingDialog::oppo(const Opponent& opponent) {
    // The server can name the opponent twice, and the fee is due once.
    session_->listener.OpponentStatus.disconnect(*this);
    stopSearchEffects();
    instance<Sound>().Play(Sound::Others::Hint, kVolume);
    consts.MULTIPLAYER_CLICK = true;
    prefs.Multiplayer_Opponent_Name.set(opponent.name);
    // The server may have given the player its name only now.
    showOwnName(ctx, bind<Text>("myName"));

    for (const char* searching : {"btnCancel", "avatarStrip", "searchText"}) bind(searching).setActive(false);
    bind<Image>("opponentPicture").setVisible(true);
    bind<Text>("opponentName").setText(opponent.name);
    bind<Text>("opponentGamesPlayed").setText(opponent.gamesPlayed);
    bind<Text>("opponentGamesWon").setText(opponent.gamesWon);
    bind("pot").setActive(true);
    session_->ReduceCoins();
    start(countDown());
}

Routine MatchMakingDialog::fillPot() {
    for (int step = 1; step <= kFlyingCoins; ++step) {
        if (step > 1) co_await seconds(kFlyingCoinInterval);
        for (const char* picture : {"myPicture", "opponentPicture"}) flyCoin(ctx, anim, bind(picture), coinsStack_);
        bind<Text>("txtCoin").setNumber(Const::WON_CURRENCY_MULTIPLAYER * step / kFlyingCoins);
    }
}

Routine MatchMakingDialog::countDown() {
    co_await seconds(kPotDelay);
    co_await fillPot();
    co_await seconds(kCountdownDelay);
    bind("fadePanel").setActive(true);
    auto& counterText = bind<Text>("counterText");
    for (int count = kCountFrom; count >= 0; --count) {
        counterText.setNumber(count);
        co_await seconds(1);
    }
    // When the opponent has left already, the result is about to take this dialog's place.
    if (!session_ || session_->isGameOver) co_return;
    counterText.setText("");
    co_await loadRace();
}

// The dialog only fades, and stays the current one until Home has gone. Home thus takes no tap and opens no pop-up of
// its own, which would follow the player into the race.
Routine MatchMakingDialog::loadRace() {
    tween::fadeGroup(node(), 0, kFadeSeconds);
    co_await seconds(kSceneDelay);
    raceIsLoading_ = true;
    applyMatchTheme(ctx);
    CUtils::LoadScene(ctx, CommonConst::GAMEPLAY_SCENE_NO, true);
    co_await waitWhile([this] { return !isCurrentScene(ctx, CommonConst::GAMEPLAY_SCENE_NO); });
    Close();
}

}  // namespace quorbly
