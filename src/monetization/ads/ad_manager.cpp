/*
 * Carries the player from a finished puzzle to the next scene, with a full-screen ad, the
 * promotion or nothing in between. AdPrepare must run before ShowInterstitial, because it sets
 * consts.isAdIsPrepared, the flag that ShowInterstitial reads. An unarmed change goes through
 * fadeOutTo to CallBackAds; an armed one first passes through InterstitialCallBack or CallPromoAd.
 * Banners and rewarded videos do not use that flag and go straight to the adapters gathered in
 * onCreate.
 */
#include "monetization/ads/ad_manager.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/feedback/toast.h"
#include "framework/scenes/base_controller.h"
#include "framework/scenes/screen_fader.h"
#include "monetization/ads/ad_rules.h"
#include "monetization/ads/promo_ad.h"
#include "monetization/store/purchaser.h"
#include "state/device/links.h"
#include "state/prefs/flags.h"

namespace quorbly {
namespace {

using CommonConst::GAMEPLAY_SCENE_NO;

constexpr int kPuzzlesBeforeArming = 2;
constexpr float kOfferDelay = 0.8F;
constexpr float kUnfinishedToastSeconds = 1.5F;
constexpr float kOfflineToastSeconds = 1;

double secondsSinceMidnight(const Clock& clock) {
    return std::chrono::duration<double>(clock.timeOfDay()).count();
}

}  // namespace

void AdManager::onCreate() {
    // Gathered once; the order of this list decides which ready adapter ShowAd picks.
    AdsCollection_ = node().all<IGenericAdTag>();
    listenWhileEnabled(events.onDialogsOpened, &AdManager::HideBannerAds);
    listenWhileEnabled(events.onDialogsClosed, &AdManager::ShowBannerAds);
    listen(events.bannerWanted, [this](bool wanted) { wanted ? ShowBannerAds() : HideBannerAds(); });
}

bool AdManager::isReady(const IGenericAdTag* adapter) {
    // IGenericAdTag is a virtual base, so static_cast cannot go from it to a capability;
    // dynamic_cast can.
    const auto* teller = dynamic_cast<const IAdReady*>(adapter);
    return !teller || teller->IsAdReady();
}

void AdManager::AdPrepare() {
    // Cleared first, so that each early return below leaves the coming change without an ad, and
    // AdsCounter as it was.
    consts.isAdIsPrepared = false;
    if (CUtils::IsAdsRemoved(ctx) || !isCurrentScene(ctx, GAMEPLAY_SCENE_NO)) return;
    if (consts.GameSession < kPuzzlesBeforeArming) return;

    const InterstitialPolicy policy{.showRate1 = prefs.enableSetShowRate1(),
                                    .inFirstCategory = prefs.AdsInterstialFlag(),
                                    .intervalMinutes = prefs.AdsInterstialIntervalTime()};
    const bool intervalFinished =
        isAdsIntervalFinished(policy.intervalMinutes, consts.AdsStartTime, secondsSinceMidnight(ctx.clock));
    // The win is counted even when the interval decides. With no interval and a threshold of 2,
    // the first win gives 1 and does not arm; the second gives 2, arms, and sets the counter back
    // to 0.
    consts.isAdIsPrepared = isInterstitialDue(policy, prefs.active(), ++consts.AdsCounter, intervalFinished);
    if (consts.isAdIsPrepared) consts.AdsCounter = 0;
}

void AdManager::ShowInterstitial(int scene) {
    if (!consts.isAdIsPrepared || consts.GameSession < 1) return fadeOutTo(scene);

    // Stamped before it is known whether an ad can be had, so the promotion or a plain fade
    // restarts the interval too.
    consts.AdsStartTime = secondsSinceMidnight(ctx.clock);
    // Readiness is checked here because ShowAd drops its callback when no adapter is ready, and
    // the scene change would be lost with it.
    if (!CUtils::isInternetOn(ctx) || !IsAdReady<IInterstitialTag>()) return CallPromoAd(scene);
    ShowAd<IInterstitialTag>(Callback<>{*this, [this, scene] { InterstitialCallBack(scene); }});
}

void AdManager::InterstitialCallBack(int sceneNo) {
    // The && stops early, so an interstitial that closes before the store is parsed does not raise
    // InterstitialSession.
    const bool offerDue =
        isStoreParsed(ctx) && isRemoveAdsOfferDue(++consts.InterstitialSession) && !CUtils::IsAdsRemoved(ctx);
    if (offerDue && sceneNo == GAMEPLAY_SCENE_NO) {
        events.nextPuzzleRequested();
    } else {
        fadeOutTo(sceneNo);
    }
    if (offerDue) after(kOfferDelay, [this] { showDialog(ctx, DialogType::NoAds, DialogShow::REPLACE_CURRENT); });
}

void AdManager::CallPromoAd(int sceneIndex) {
    if (prefs.enablePromoAd() && !prefs.isApp3Installed() && !CUtils::IsAdsRemoved(ctx)) {
        HideBannerAds();
        if (promoAd_) promoAd_->destroy();
        const Callback<> goOn{*this, [this, sceneIndex] { fadeOutTo(sceneIndex); }};
        promoAd_ = openSheet<PromoAd>(engine(), "Ads/PromoAd", goOn).node();
    } else if (sceneIndex > 0) {
        fadeOutTo(sceneIndex);
    }
}

void AdManager::fadeOutTo(int scene) {
    find<ScreenFader>()->FadeOutGamePlay({*this, [this, scene] { CallBackAds(scene); }});
}

void AdManager::CallBackAds(int scene) {
    if (promoAd_) promoAd_->destroy();
    if (scene == GAMEPLAY_SCENE_NO) {
        events.nextPuzzleRequested();
    } else {
        CUtils::LoadScene(ctx, scene, true);
    }
}

void AdManager::ShowRewardedVideo(Callback<> onComplete, Callback<> onInComplete) {
    if (!IsAdReady<IRewardTag>()) {
        requestRewardAds();
        showNoVideoToast(ctx);
        return;
    }
    auto onClosed = [this, onComplete = std::move(onComplete), onInComplete = std::move(onInComplete)](bool earned) {
        if (earned) return onComplete();
        onInComplete();
        showToast(ctx, "Ad Not Finished", kUnfinishedToastSeconds);
    };
    // ShowAd looks for adapters by the exact type of its argument. The lambda must be wrapped,
    // since its own type would match no IShowAd<J> and nothing would show.
    ShowAd<IRewardTag>(Callback<bool>{*this, std::move(onClosed)});
}

void AdManager::ShowBannerAds() {
    if (!isCurrentScene(ctx, GAMEPLAY_SCENE_NO) || CUtils::IsAdsRemoved(ctx)) return;
    if (promoAd_ || isDialogActive(ctx)) return;
    if (isBannerAllowedAt(prefs.active())) ShowAd<IBannerTag>(BannerPos::Bottom);
}

void showNoVideoToast(Context& ctx) {
    showToast(ctx, RemoteVar::InternetMSG, kOfflineToastSeconds);
}

bool isRewardedVideoReady(Context& ctx) {
    const auto* manager = ctx.engine.find<AdManager>();
    return manager && manager->IsAdReady<IRewardTag>();
}

}  // namespace quorbly
