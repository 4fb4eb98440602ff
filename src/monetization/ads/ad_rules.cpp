/*
 * Works out from counts, times and the position alone whether an ad or an offer is due; positions
 * count from 0, and nothing is stored.
 */
#include "monetization/ads/ad_rules.h"

namespace quorbly {

constexpr double kSecondsPerMinute = 60;
constexpr int kWinsPerInterstitial = 2;
constexpr int kFirstCategoryOfFullRate = 2;
constexpr int kPuzzlesWithoutBanner = 2;
constexpr int kFirstOfferAfter = 2;
constexpr int kOfferEvery = 15;

bool isAdsIntervalFinished(float intervalMinutes, double lastShownAt, double now) {
    // An interval of 3 minutes with the last ad at 1000 is finished from 1180 on.
    return intervalMinutes > 0 && (lastShownAt <= 0 || now - lastShownAt >= intervalMinutes * kSecondsPerMinute);
}

bool isInterstitialDue(const InterstitialPolicy& policy, Position active, int wins, bool intervalFinished) {
    const int threshold = policy.showRate1 && active.category >= kFirstCategoryOfFullRate ? 1 : kWinsPerInterstitial;
    const bool timely = policy.intervalMinutes > 0 ? intervalFinished : wins >= threshold;
    const bool farEnough = active.category > 0 || (policy.inFirstCategory && active.level >= 1);
    return timely && farEnough;
}

bool isBannerAllowedAt(Position active) {
    // The level is not looked at: puzzles 0 and 1 of every level in category 0 go without a
    // banner.
    return active.category >= 1 || active.puzzle >= kPuzzlesWithoutBanner;
}

bool isRemoveAdsOfferDue(int interstitialsClosed) {
    // Due at 2, 15, 30 and so on. 0 would match too, but AdManager counts up before it asks.
    return interstitialsClosed == kFirstOfferAfter || interstitialsClosed % kOfferEvery == 0;
}

}  // namespace quorbly
