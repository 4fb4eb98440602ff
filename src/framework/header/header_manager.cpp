/*
 * Runs the bar's buttons, prepares scenes as they load and pays coins through flights. A scene
 * load starts buildScene, which sets the bar's controls and then lets the scene's controller
 * build. A reward is entered in coinsByFlight_ and the total stored in the encrypted preferences
 * before its animation starts; land takes it out again and credits the wallet. What the stored
 * total still holds at the next start is credited in onStart, before headerStarted is emitted.
 */
#include "framework/header/header_manager.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/scenes/base_controller.h"
#include "framework/scenes/screen_fader.h"
#include "framework/wallet/currency_controller.h"

namespace quorbly {

using namespace CommonConst;

constexpr const char* kCoinsInFlightKey = "coins_in_flight";

void HeaderManager::onCreate() {
    onClick("btnBack", &HeaderManager::btnBack);
    onClick("btnMenu", [this] { events.menuRequested(); });
    onClick("JumpToCategoty", &HeaderManager::JumpToCategoty);
    onClick("BtnSpinWheel", &HeaderManager::BtnSpinWheel);
    onClick("btnShop", &HeaderManager::btnShop);
    listen(engine().stage().sceneLoaded, &HeaderManager::OnLevelFinishedLoading);
    listen(ctx.internet.OnInternetReachability, [this](bool online) {
        if (online && consts.IS_Cloud_Processing_Open) CloudInitEnd();
    });
}

void HeaderManager::onStart() {
    const int sceneNo = engine().stage().activeScene().buildIndex;
    log.debug("UserInput Scene");
    log.debug("CurrentScene :{}", sceneNo);
    showControlsOf(sceneNo);
    if (const int owed = prefs.encrypted().getInt(kCoinsInFlightKey); owed > 0) {
        // The stored total is rewritten from the current flights before the credit, so the old
        // debt is off the record when the wallet is paid.
        storeCoinsInFlight();
        CurrencyController::CreditBalance(ctx, owed);
    }
    events.headerStarted();
}

void HeaderManager::OnLevelFinishedLoading(const Scene& scene) {
    // A build still waiting for the end of a frame would otherwise go on with the number of the
    // scene before.
    stopAllRoutines();
    if (scene.buildIndex != START_SCENE_NO) start(buildScene(scene.buildIndex));
}

Routine HeaderManager::buildScene(int sceneNo) {
    co_await endOfFrame();
    // A race brings a bar of its own.
    container_.setActive(sceneNo != GAMEPLAY_SCENE_NO || !consts.MULTIPLAYER_CLICK);
    showControlsOf(sceneNo);
    if (sceneNo != GAMEPLAY_SCENE_NO) {
        // BtnSpinWheel and btnShop do nothing until this is set.
        consts.Is_GameLoaded = true;
        events.inputAllowed();
        events.bannerWanted(false);
    }
    if (sceneNo == HOME_SCENE_NO) {
        events.missionTrackerNeeded();
        log.debug("Generate Mission Action Class");
    }
    if (sceneNo == GAMEPLAY_SCENE_NO) co_await endOfFrame();
    if (auto* controller = find<BaseController>()) controller->BuildScene();
    if (sceneNo == GAMEPLAY_SCENE_NO) askAboutRatingAndLiking();
}

void HeaderManager::showControlsOf(int sceneNo) {
    txtTitle.setActive(sceneNo == GAMEPLAY_SCENE_NO || sceneNo == LEVEL_SCENE_NO);
    txtSubTitle.setActive(sceneNo == GAMEPLAY_SCENE_NO);
    btnCategory_.setActive(sceneNo == GAMEPLAY_SCENE_NO);
    btnBack_.setActive(sceneNo != HOME_SCENE_NO);
}

void HeaderManager::askAboutRatingAndLiking() {
    for (const auto& [mission, done] : {std::pair{"RateUs", prefs.IsRateUs()}, {"LikeUs", prefs.IsLikeUs()}}) {
        if (done) continue;
        events.missionTrackerNeeded();
        prefs.onMissionReached(mission, 0);
    }
}

void HeaderManager::btnBack() {
    instance<Sound>().PlayButton();
    // Goes out even while a dialog is open; it is the scene's own NavigateBack that is held back
    // then.
    events.backPressed();
    if (consts.Is_WinDialogOpen || isDialogActive(ctx)) return;
    if (auto* controller = find<BaseController>()) controller->NavigateBack();
}

void HeaderManager::BtnSpinWheel() {
    if (consts.Is_GameLoaded) showDialog(ctx, DialogType::WheelOfFortune);
}

void HeaderManager::btnShop() {
    if (consts.Is_GameLoaded) events.shopRequested();
}

void HeaderManager::JumpToCategoty() {
    if (!isCurrentScene(ctx, GAMEPLAY_SCENE_NO) || consts.IS_Daily_PuzzlePress || consts.Is_WinDialogOpen) return;
    instance<Sound>().PlayButton();
    events.boardSaveRequested();
    CUtils::LoadScene(ctx, WORLD_SCENE_NO, true);
}

void HeaderManager::CreateFlyingCoin(int coinAmt, bool is2x, float delay) {
    (is2x ? prefs._2xTotalCoins : prefs._xTotalCoins).add(coinAmt);
    (is2x ? prefs._2xCount : prefs._xCount).add(1);
    // Each flight gets a new number, so a late landing cannot take another flight's coins.
    const int flight = flightsStarted_++;
    coinsByFlight_[flight] = coinAmt;
    storeCoinsInFlight();
    // No flight ends after the last frame.
    if (engine().quitting()) land(flight);
    if (delay <= 0) return fly(flight, coinAmt);
    // Not one of the header's own routines, which end with every scene load.
    coinAnimator_.after(delay, [this, flight, coinAmt] { fly(flight, coinAmt); });
}

void HeaderManager::fly(int flight, int coinAmt) {
    coinAnimator_.StartCoinAnimation(coinAmt, coinPosition_, [this, flight] {
        PS_.play();
        land(flight);
        instance<Sound>().Play(Sound::Others::CoinCollection, 0.3F);
    });
}

void HeaderManager::land(int flight) {
    // Taking the entry out is what makes the credit happen once: a flight already landed by a quit
    // finds nothing here when its animation ends. With flights of 25 and 40 coins, landing the
    // first stores 40 and credits 25.
    const auto landed = coinsByFlight_.extract(flight);
    if (!landed) return;
    storeCoinsInFlight();
    CurrencyController::CreditBalance(ctx, landed.mapped());
}

// land removes the entry it is given, so the loop takes the first one each time and ends with an
// empty map.
void HeaderManager::landAll() {
    while (!coinsByFlight_.empty()) land(coinsByFlight_.begin()->first);
}

void HeaderManager::storeCoinsInFlight() {
    // Summed in a wider type and capped, since the preference holds an int: two flights of
    // 2,000,000,000 are stored as 2,147,483,647.
    long long total = 0;
    for (const auto& [flight, coins] : coinsByFlight_) total += coins;
    prefs.encrypted().setInt(kCoinsInFlightKey,
                             static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max())));
}

void HeaderManager::AddSpin() {
    coinAnimator_.StartSpinAnimation(spinLocation_);
}

void HeaderManager::CloudInitStart(std::string_view message) {
    log.debug("[Header Manager] init start");
    consts.IS_Cloud_Processing_Open = true;
    cloud_processing_.get<Text>("cloudMessage").setText(message);
    cloud_processing_.setActive(true);
}

void HeaderManager::CloudInitEnd() {
    constexpr int kLoadsThatDoNotCount = 2;
    log.debug("[Header Manager] init end");
    cloud_processing_.setActive(false);
    consts.IS_Cloud_Processing_Open = false;
    events.inputAllowed();
    // A count of 1 or 2 goes back to 0, while 3 is kept.
    if (consts.GameSession <= kLoadsThatDoNotCount) consts.GameSession = 0;
}

namespace {

void pay(Context& ctx, int coinAmt, bool is2x, float delay) {
    if (auto* header = ctx.engine.find<HeaderManager>()) {
        header->CreateFlyingCoin(coinAmt, is2x, delay);
    } else {
        // Without a header the coins are credited at once: the delay is ignored, and the totals
        // and counts that CreateFlyingCoin keeps are not raised.
        CurrencyController::CreditBalance(ctx, coinAmt);
    }
}

}  // namespace

void payCoins(Context& ctx, int coinAmt, bool is2x) {
    pay(ctx, coinAmt, is2x, 0);
}

void payCoinsAfter(Context& ctx, int coinAmt, float delay) {
    pay(ctx, coinAmt, false, delay);
}

}  // namespace quorbly
