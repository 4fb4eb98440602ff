// The ads that cover the game until the player closes them. Each load is good for one showing.
#pragma once

#include "platform/services/ads/ad.h"

namespace quorbly {

class FullScreenAd : public Ad {
public:
    using Ad::Ad;

    Event<> opening;
    Event<> failedToShow;
    Event<> closed;

protected:
    /// Uses up the loaded ad and announces the outcome.
    bool beginShowing();
};

class InterstitialAd final : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;

    void show();
};

class RewardedAd final : public FullScreenAd {
public:
    static constexpr int kSeconds = 5;

    using FullScreenAd::FullScreenAd;

    void show();

    /// Raised just before `closed` when the ad ran to its end, so that the game never moves on behind it.
    Event<> rewardEarned;
};

}  // namespace quorbly
