// Decides when ads show, and gives each request to the first ready adapter on its node. Reach it by
// `find<AdManager>()`.
#pragma once

#include <algorithm>
#include <vector>

#include "monetization/ads/ad_capabilities.h"
#include "state/game_component.h"

namespace quorbly {

class AdManager final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// After a win: arms or disarms the interstitial of the coming scene change.
    void AdPrepare();
    /// Goes on to that scene after a puzzle, through an interstitial or the promotion when armed. For the gameplay
    /// scene, the next puzzle is built in place.
    void ShowInterstitial(int scene);
    /// Calls neither action when no video is ready.
    void ShowRewardedVideo(Callback<> onComplete, Callback<> onInComplete = {});
    /// Never over a dialog or the promotion.
    void ShowBannerAds();
    void HideBannerAds() { HideAd<IBannerTag>(); }
    /// Asks the rewarded-video adapters that have nothing loaded to load.
    void requestRewardAds() { RequestAd<IRewardTag>(); }

    // These pass over the adapters that carry the tag T, in order.

    template <class T = IGenericAdTag>
    [[nodiscard]] bool IsAdReady() const {
        return std::ranges::any_of(adapters<T, IGenericAdTag>(), isReady);
    }
    template <class T = IGenericAdTag>
    void RequestAd() {
        for (IRequestAd* adapter : adapters<T, IRequestAd>()) {
            if (!isReady(adapter)) adapter->RequestAd();
        }
    }
    /// With none ready, nothing happens and `j` is never called.
    template <class T, class J>
    void ShowAd(J j) {
        const std::vector<IShowAd<J>*> able = adapters<T, IShowAd<J>>();
        if (const auto first = std::ranges::find_if(able, isReady); first != able.end()) (*first)->ShowAd(std::move(j));
    }
    template <class T = IGenericAdTag>
    void HideAd() {
        for (IHideAd* adapter : adapters<T, IHideAd>()) adapter->HideAd();
    }

private:
    void onCreate() override;

    void InterstitialCallBack(int sceneNo);
    void CallPromoAd(int sceneIndex);
    void fadeOutTo(int scene);
    void CallBackAds(int scene);

    /// An adapter that cannot tell counts as ready.
    static bool isReady(const IGenericAdTag* adapter);

    template <class Tag, class Capability>
    [[nodiscard]] std::vector<Capability*> adapters() const {
        std::vector<Capability*> found;
        for (IGenericAdTag* adapter : AdsCollection_) {
            auto* able = dynamic_cast<Capability*>(adapter);
            if (able && dynamic_cast<Tag*>(adapter)) found.push_back(able);
        }
        return found;
    }

    std::vector<IGenericAdTag*> AdsCollection_;
    Ref<Node> promoAd_;
};

/// What the player is told when a video is wanted and none can be had.
void showNoVideoToast(Context& ctx);
/// Whether a button may offer a rewarded video. False while there is no manager.
bool isRewardedVideoReady(Context& ctx);

}  // namespace quorbly
