// How an ad adapter tells the manager what it serves (the tags) and what it can do (the capabilities).
#pragma once

#include "platform/engine/core/lifetime.h"
#include "platform/services/ads/banner_view.h"

namespace quorbly {

struct IGenericAdTag {
    virtual ~IGenericAdTag() = default;
};
struct IFullScreenTag : virtual IGenericAdTag {};
struct IPartialScreenTag : virtual IGenericAdTag {};
struct IBannerTag : IPartialScreenTag {};
struct IInterstitialTag : IFullScreenTag {};
struct IRewardTag : IFullScreenTag {};

struct IRequestAd : virtual IGenericAdTag {
    /// Starts loading the next ad.
    virtual void RequestAd() = 0;
};

/// J is a `BannerPos` for a banner; a `Callback<>` that runs once an interstitial has closed; or a `Callback<bool>`
/// that learns whether a video earned its reward.
template <class J>
struct IShowAd : virtual IGenericAdTag {
    virtual void ShowAd(J j) = 0;
};

struct IHideAd : virtual IGenericAdTag {
    virtual void HideAd() = 0;
};

struct IAdReady : virtual IGenericAdTag {
    [[nodiscard]] virtual bool IsAdReady() const = 0;
};

}  // namespace quorbly
