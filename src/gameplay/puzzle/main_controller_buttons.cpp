// The round buttons at both sides of the wheel.
#include "features/missions/mission_actions.h"
#include "framework/animation/tween_manager.h"
#include "framework/wallet/currency_controller.h"
#include "gameplay/board/word_region.h"
#include "gameplay/guides/guide_controller.h"
#include "gameplay/hints/special_hint.h"
#include "gameplay/puzzle/main_controller.h"
#include "gameplay/wheel/pan.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/offers/iap_offer.h"
#include "monetization/rewards/reward_videos.h"
#include "monetization/sharing/share_screen.h"
#include "state/prefs/flags.h"

namespace quorbly {

constexpr float kVideoPulseScale = 1.2F;

// The clicks look up the component that does the work each time, so no pointer to it is held
// between them. The extra word, guide and mission updates are heard only while this controller is
// enabled.
void MainController::connectButtons() {
    onClick("btnSuffle", [this] { find<Pan>()->Shuffle(); });
    onClick("btnHint", [this] { find<WordRegion>()->HintClick(); });
    onClick("btnSpecialHint", [this] { find<SpecialHint>()->SpecialHintButton(); });
    onClick("btnCollectiveItem", [this] { find<SpecialHint>()->SpecialCollectiveObjHintButton(); });
    onClick("btnShare", &MainController::btnShare);
    onClick("VideoAdsButton", &MainController::ShowRewardVideo);
    onClick("TestingWinButton", &MainController::TestingWinButton);
    listenWhileEnabled(prefs.onExtraWordUpdate, [this](int) { OnExtraWordUpdate(); });
    listenWhileEnabled(events.onGuideClosing, &MainController::OnGuideClose);
    listenWhileEnabled(instance<MissionActions>().onMissionUpdateUI, &MainController::OnMissionUpdateUI);

    // The timed offer's button stays out of the way of the guides and of the cell that is being picked.
    SpecialHint& hint = bind<SpecialHint>("specialHint");
    for (Event<>* opened : {&events.onGuideShowing, &hint.showUnFilledCell}) {
        listen(*opened, [this] { showOfferButton(ctx, false); });
    }
    // Either closing brings the offer's button back, except in a match, where it stays hidden.
    for (Event<>* closed : {&events.onGuideClosing, &hint.resetCellFromHintUI}) {
        listen(*closed, [this] { showOfferButton(ctx, !consts.MULTIPLAYER_CLICK); });
    }
}

void MainController::onEnable() {
    refreshVideoButton();
    btnCollectiveItem_.setActive(!consts.MULTIPLAYER_CLICK && prefs.enable_SpecialHint());
    // The button that finishes a puzzle at once needs developer mode, and is kept out of matches.
    bind("TestingWinButton").setActive(consts.IS_DEV_MODE && !consts.MULTIPLAYER_CLICK);
}

void MainController::refreshVideoButton() {
    if (consts.MULTIPLAYER_CLICK || !isRewardedVideoReady(ctx)) {
        videoAdsButton_.setActive(false);
    } else {
        // An ad that is already there gets the same treatment as one that has just been fetched.
        OnAdFetchedCallBack();
    }
}

void MainController::showGuideOnce(Guide::Type type) {
    if (Guide::IsDone(ctx, type)) return;
    find<GuideController>()->Show(type, [this](Guide::Type shown) {
        // Suffle_hint keeps the shuffle button and both hints, ExtraCoins the extra words, and
        // Mission its own button. Another type, such as Hand, leaves none of the six.
        const bool helpers = shown == Guide::Type::Suffle_hint;
        OnGuideOpened(helpers, helpers, shown == Guide::Type::ExtraCoins, shown == Guide::Type::Mission, false);
    });
}

void MainController::OnGuideOpened(bool Suffle, bool Hint, bool ExtraWord, bool Mission, bool AdsButton) {
    for (const auto& [button, kept] : {std::pair{&btnSuffle_, Suffle},
                                       {&btnHint, Hint},
                                       {&btnSpecialHint, Hint},
                                       {&btnExtraWords_, ExtraWord},
                                       {&btnMission_, Mission},
                                       {&videoAdsButton_, AdsButton}}) {
        // A true flag does not show a button, it merely spares it, so one that was hidden before
        // stays hidden.
        if (!kept) button->setActive(false);
    }
}

// The five play buttons come back whatever their state was before the guide. The video button has
// to qualify again: no match, a balance below the default and an ad that is ready.
void MainController::OnGuideClose() {
    for (Node* button : {&btnSuffle_, &btnHint, &btnSpecialHint, &btnExtraWords_, &btnMission_})
        button->setActive(true);
    videoAdsButton_.setActive(!consts.MULTIPLAYER_CLICK && isLowOnCoins() && isRewardedVideoReady(ctx));
}

bool MainController::isLowOnCoins() const {
    return CurrencyController::GetBalance(ctx) < prefs.DefaultCurrency();
}

void MainController::OnAdFetchedCallBack() {
    const bool offered = !CUtils::isFirstWordOfGame(ctx);
    videoAdsButton_.setActive(offered);
    // A low balance decides only whether the button pulses, not whether it shows. The other branch
    // also ends a pulse left from an earlier call, for instance after the player has earned coins.
    if (offered && isLowOnCoins()) {
        TweenManager::ButtonActiveEffect(videoAdsButton_, kVideoPulseScale);
    } else {
        TweenManager::DisableTween(videoAdsButton_);
    }
}

void MainController::OnMissionUpdateUI(int count) {
    btnMissionCount_.setNumber(count);
    // The parent is switched, so at zero the number disappears together with what surrounds it.
    btnMissionCount_.parent()->setActive(count > 0);
}

void MainController::OnExtraWordUpdate() {
    btnExtraWords_.setActive(true);
    // The progress is read from the preferences, because the listener drops the number that the
    // event carries.
    btnExtraWordText_.setNumber(prefs.extraProgress());
}

// The counterpart of the pulses that TextPreview::countAttempt starts, called from there on a
// right answer.
void MainController::stopHintPulses() {
    TweenManager::DisableTween(btnHint);
    TweenManager::DisableTween(btnSpecialHint);
}

void MainController::btnShare() {
    // The flag is set as soon as the puzzle is complete, so sharing is already off in the 1.3
    // seconds before the win panel loads.
    if (consts.Is_WinDialogOpen) return;
    consts.IS_Zovediriz_Press = false;
    CUtils::ShareScreen(ctx, *this);
}

void MainController::ShowRewardVideo() {
    if (!consts.Is_WinDialogOpen) CUtils::btnVideoAdFreeCoins(ctx);
}

void MainController::TestingWinButton() {
    // Without the loaded flag, a click during the build would complete a puzzle that is not on the
    // board yet.
    if (consts.IS_DEV_MODE && consts.Is_GameLoaded) OnComplete();
}

}  // namespace quorbly
