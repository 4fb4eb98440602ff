/*
 * Takes full-screen ads from the call that shows them, through the network's events, to the
 * caller's completion, and then loads the next one. consts.isAdShowing is true from the opening
 * event until the closed event.
 */
#include "monetization/ads/ad_adapters.h"

namespace quorbly {

constexpr float kUnfinishedDelay = 0.3F;

void InterstitialAdapter::onCreate() {
    logOn(ad.loaded, "interstitial loaded");
    logOn(ad.failedToLoad, "interstitial failed to load");
    logOn(ad.opening, "interstitial opening");
    logOn(ad.closed, "interstitial closed");
    listen(ad.opening, [this] { consts.isAdShowing = true; });
    listen(ad.closed, [this] { start(finishAtEndOfFrame()); });
}

void InterstitialAdapter::ShowAd(Callback<> onAdComplete) {
    onAdComplete_ = std::move(onAdComplete);
    if (IsAdReady()) ad.show();
}

Routine InterstitialAdapter::finishAtEndOfFrame() {
    consts.isAdShowing = false;
    co_await endOfFrame();
    OnAdFinished();
}

void InterstitialAdapter::OnAdFinished() {
    // The slot is emptied before the call, so the completion may itself show an ad and store a new
    // one, and a second finish does not call it again.
    std::exchange(onAdComplete_, {})();
    load();
}

void AdExInterstitial::onCreate() {
    InterstitialAdapter::onCreate();
    // A failed load takes the same path as a closed ad: it sends the event, calls a kept
    // completion and loads again.
    listen(ad.failedToLoad, &AdExInterstitial::OnAdFinished);
}

void AdExInterstitial::onStart() {
    if (prefs.enableAdex()) load();
}

void AdExInterstitial::OnAdFinished() {
    ctx.analytics.SendEvent("ads", "interstitial", "AdEx");
    InterstitialAdapter::OnAdFinished();
}

void AdmobReward::onCreate() {
    logOn(ad.loaded, "rewarded ad loaded");
    logOn(ad.failedToLoad, "rewarded ad failed to load");
    logOn(ad.opening, "rewarded ad opening");
    logOn(ad.failedToShow, "rewarded ad failed to show");
    logOn(ad.closed, "rewarded ad closed");
    listen(ad.opening, [this] { consts.isAdShowing = true; });
    listen(ad.rewardEarned, [this] { finished_ = true; });
    listen(ad.closed, [this] { start(OnAdFinished()); });
}

void AdmobReward::ShowAd(Callback<bool> onAdComplete) {
    onAdComplete_ = std::move(onAdComplete);
    // Otherwise a reward earned in the previous ad would count for this one.
    finished_ = false;
    ad.show();
}

Routine AdmobReward::OnAdFinished() {
    consts.isAdShowing = false;
    const Wait wait = finished_ ? endOfFrame() : seconds(kUnfinishedDelay);
    co_await wait;
    // finished_ is read again after the wait, so a reward reported up to 0.3 seconds after the ad
    // closed still counts.
    std::exchange(onAdComplete_, {})(finished_);
    load();
}

}  // namespace quorbly
