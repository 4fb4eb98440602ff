// The round buttons at both sides of the wheel.
#include "framework/animation/tween_manager.h"
#include "framework/wallet/currency_controller.h"
#include "gameplay/board/word_region.h"
#include "gameplay/guides/guide_controller.h"
#include "gameplay/hints/special_hint.h"
#include "gameplay/puzzle/main_controller.h"
#include "gameplay/wheel/pan.h"
#include "state/prefs/flags.h"

namespace quorbly {

constexpr float kVideoPulseScale = 1.2F;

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
}

void MainController::onEnable() {
    videoAdsButton_.setActive(false);
    btnCollectiveItem_.setActive(!consts.MULTIPLAYER_CLICK && prefs.enable_SpecialHint());
    bind("TestingWinButton").setActive(consts.IS_DEV_MODE && !consts.MULTIPLAYER_CLICK);
}

void MainController::showGuideOnce(Guide::Type type) {
    if (Guide::IsDone(ctx, type)) return;
    find<GuideController>()->Show(type, [this](Guide::Type shown) {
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
        if (!kept) button->setActive(false);
    }
}

void MainController::OnGuideClose() {
    for (Node* button : {&btnSuffle_, &btnHint, &btnSpecialHint, &btnExtraWords_, &btnMission_})
        button->setActive(true);
}

bool MainController::isLowOnCoins() const {
    return CurrencyController::GetBalance(ctx) < prefs.DefaultCurrency();
}

void MainController::OnAdFetchedCallBack() {
    const bool offered = !CUtils::isFirstWordOfGame(ctx);
    videoAdsButton_.setActive(offered);
    if (offered && isLowOnCoins()) {
        TweenManager::ButtonActiveEffect(videoAdsButton_, kVideoPulseScale);
    } else {
        TweenManager::DisableTween(videoAdsButton_);
    }
}

void MainController::OnMissionUpdateUI(int count) {
    btnMissionCount_.setNumber(count);
    btnMissionCount_.parent()->setActive(count > 0);
}

void MainController::OnExtraWordUpdate() {
    btnExtraWords_.setActive(true);
    btnExtraWordText_.setNumber(prefs.extraProgress());
}

void MainController::stopHintPulses() {
    TweenManager::DisableTween(btnHint);
    TweenManager::DisableTween(btnSpecialHint);
}

void MainController::btnShare() {
    if (consts.Is_WinDialogOpen) return;
    consts.IS_Zovediriz_Press = false;
}

void MainController::ShowRewardVideo() {
    if (consts.Is_WinDialogOpen) return;
}

void MainController::TestingWinButton() {
    if (consts.IS_DEV_MODE && consts.Is_GameLoaded) OnComplete();
}

}  // namespace quorbly
