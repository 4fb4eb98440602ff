/*
 * Runs the home screen: it wires the buttons, starts the run's lasting objects when they are
 * missing, and shows or hides parts of the screen as data arrives. Store, puzzle, game and user
 * data each come at their own time, so the handlers read the present state afresh and can run
 * repeatedly. Play leads to the board or the category scene, multiplayer goes through its own
 * check, and going back may pass through an ad before the quit dialog.
 */
#include "shell/home/first_scene_controller.h"

#include "features/daily_puzzle/stickers.h"
#include "features/day/day_action.h"
#include "framework/animation/tween_manager.h"
#include "framework/dialogs/dialog_controller.h"
#include "framework/feedback/toast.h"
#include "framework/header/header_manager.h"
#include "framework/scenes/screen_fader.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/offers/iap_offer.h"
#include "monetization/store/purchaser.h"
#include "online/screens/entry_dialog.h"
#include "shell/developer/dev_mode.h"
#include "shell/home/account_state.h"
#include "shell/home/remote_actions.h"
#include "state/device/links.h"
#include "state/prefs/flags.h"
#include "state/readers/feature_readers.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {
namespace {

constexpr float kPlayPulse = 0.92F;
constexpr float kFirstDialogsDelay = 2;

/// Answers whether an ad shows. `onClosed` runs only then.
bool showReadyInterstitial(Context& ctx, Callback<> onClosed) {
    // The ad manager may not exist, so it is looked up rather than demanded. On false the callback
    // has not been handed on, and the caller must carry on by itself.
    auto* ads = ctx.engine.find<AdManager>();
    if (!ads || CUtils::IsAdsRemoved(ctx) || !ads->IsAdReady<IInterstitialTag>()) return false;
    ads->ShowAd<IInterstitialTag>(std::move(onClosed));
    return true;
}

}  // namespace

void FirstSceneController::onCreate() {
    onClick("guestButton", &FirstSceneController::btnPlay);
    onClick("PlayButton", &FirstSceneController::Login);
    onClick("MultiplayerBtn", &FirstSceneController::openMultiplayer);
    onClick("ShowDevMode", &FirstSceneController::ShowDevMode);
    // Store data parsed later than onStart reaches the button through this; onStart's own call to
    // ReadyStore covers data that was already there.
    listen(prefs.onStoreParse, &FirstSceneController::ReadyStore);
    listen(events.noAdsAction, [this] { btnNoads_.setActive(false); });
    if (consts.hasDeveloperSwitch) bind("ShowDevMode").addComponent<DevMode>().node().setActive(true);
}

void FirstSceneController::onStart() {
    BaseController::onStart();
    // A missing HeaderManager marks the first visit of the run, so returning here does not start
    // the day again.
    if (!find<HeaderManager>()) startRun();

    // Nothing waits for this ad, hence the empty callback and the ignored answer.
    if (consts.IS_COMING_FROM_MULTIPLAYER) showReadyInterstitial(ctx, {});
    setUpMultiplayer();
    listen(instance<UserController>().user().detailsUpdated, &FirstSceneController::RefreshPlayButton);
    RefreshPlayButton();
    node().as<RemoteActions>().CallLoadAction();
    // Either reader may finish first. Both call ReadyPuzzle, which acts only when the two are
    // parsed, so the order does not matter.
    instance<Puzzle_Deserialize>().whenParsed(*this, [this] { ReadyPuzzle(); });
    instance<TodaysWord_Deserialize>().whenParsed(*this, [this] { ReadyPuzzle(); });
    ReadyStore();
    tween::shakePosition(bind("cup"), 1, 1).loops(kForever, Loop::Yoyo);
    if (prefs.isOfferActive()) showOfferButton(ctx, true);
    instance<GameData_Deserialize>().whenParsed(*this, [this] { ReadyGameData(); });
    bind<Text>("txtFBCoins").setNumber(consts.FbCoins);
}

void FirstSceneController::onDisable() {
    if (prefs.isOfferActive() || prefs.IsDailyBonusOfferActive()) showOfferButton(ctx, false);
}

void FirstSceneController::startRun() {
    // Placed under the kept root rather than in this screen's own node, since it has to outlast
    // the scene.
    engine().stage().keptRoot().instantiate("GameMaster");
    instance<DayAction>().StartDay();
    consts.Is_GameLoaded = true;
}

void FirstSceneController::setUpMultiplayer() {
    if (!prefs.enable_Multiplayer()) {
        MultiplayerBtn_.setActive(false);
    } else if (consts.MULTIPLAYER_CLICK) {
        btnPlayMultiplayer();
    } else {
        dialogs(ctx).CloseCurrentDialog();
    }
}

void FirstSceneController::ReadyGameData() {
    log.debug("ReadyGameData");
    // The pop-ups wait two seconds after the game data is parsed, so the home screen is seen
    // first.
    after(kFirstDialogsDelay, [this] { node().as<RemoteActions>().Load_1stDialogs(); });
}

void FirstSceneController::ReadyPuzzle() {
    if (instance<Puzzle_Deserialize>().IsParse() && instance<TodaysWord_Deserialize>().Is_Parse()) {
        bind<Stickers>("stickers").ShowStickerButtons();
    }
}

void FirstSceneController::ReadyStore() {
    // Hidden until the store is parsed, and hidden for players whose ads are already removed.
    btnNoads_.setActive(isStoreParsed(ctx) && !CUtils::IsAdsRemoved(ctx));
}

// Switches the screen between guest and signed-in looks. It runs at the start and whenever the
// user's details change, and sets both states explicitly so that signing out is shown as well as
// signing in.
void FirstSceneController::RefreshPlayButton() {
    const bool signedIn = isSignedIn(ctx);
    for (const char* forGuests : {"fbofferCoin", "guestButton", "fbIcon", "txtFBLoginInfo"})
        bind(forGuests).setActive(!signedIn);
    bind<Text>("txtLoginPlay").setText(signedIn ? "LET'S PLAY" : "LOGIN & PLAY");
    PlayButton_.setColor(signedIn ? RegulorColor_ : fbColor_);
    // With the sign-in switched off, its button would only be a second way to play, with a reward that never comes.
    bind("signIn").setActive(CUtils::isSignInOn(ctx));
    TweenManager::ButtonActiveEffect(signedIn ? PlayButton_ : guestButton_, kPlayPulse);
}

void FirstSceneController::NavigateBack() {
    const Callback<> askToQuit{*this, [this] { showDialog(ctx, DialogType::Quit); }};
    // Exactly one path asks to quit: the ad's closing if an ad was shown, or the direct call if
    // any condition failed. Without that fallback, a missing ad would leave the back button dead.
    if (!(CUtils::isInternetOn(ctx) && prefs.exitAd() && showReadyInterstitial(ctx, askToQuit))) askToQuit();
}

void FirstSceneController::btnPlay() {
    // Both mode flags are cleared first, so the scene that opens does not take this for a race or
    // a daily puzzle.
    consts.MULTIPLAYER_CLICK = false;
    consts.IS_Daily_PuzzlePress = false;
    // Categories count from 0, so with 5 of them an unlocked category of 5 lies past the last.
    // There is no puzzle to resume then, and the player chooses from the category scene instead.
    if (prefs.Unlocked_Category() >= instance<GameSkeleton_Deserialize>().Total_Categories()) {
        prefs.Active_Category.set(0);
        prefs.Active_Level.set(0);
        CUtils::LoadScene(ctx, CommonConst::WORLD_SCENE_NO, true);
        return;
    }
    // Play resumes at the furthest unlocked place, whatever older puzzle was active before.
    prefs.setActive(prefs.unlocked());
    CUtils::LoadScene(ctx, CommonConst::GAMEPLAY_SCENE_NO, true);
}

void FirstSceneController::Login() {
    // With sign-in switched off, or the player already signed in, the same button simply plays.
    if (CUtils::isSignInOn(ctx) && !isSignedIn(ctx)) {
        instance<UserController>().FacebookLogin();
    } else {
        btnPlay();
    }
}

bool FirstSceneController::btnPlayMultiplayer() {
    if (prefs.Unlocked_Category() < 1) {
        consts.noteType = NoteType::Category;
        showDialog(ctx, DialogType::Note, DialogShow::REPLACE_CURRENT);
        return false;
    }
    // Asked once, so that the answer that opens the race is the one that would explain its refusal.
    return requireInternet(ctx);
}

void FirstSceneController::openMultiplayer() {
    if (btnPlayMultiplayer()) showMultiplayerDialog(ctx);
}

void FirstSceneController::ShowDevMode() {
    // onCreate adds DevMode only where the developer switch exists, so the lookup may find
    // nothing.
    if (auto* devMode = find<DevMode>()) devMode->DevDialog();
}

}  // namespace quorbly
