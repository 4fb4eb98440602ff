// When an interstitial, the banner and the remove-ads offer are due.
#pragma once

#include "state/position.h"

namespace quorbly {

/// The operator's settings.
struct InterstitialPolicy {
    bool showRate1 = true;         ///< From the third category on, every win counts as enough.
    bool inFirstCategory = false;  ///< Allowed there too, from its second level on.
    float intervalMinutes = 0;     ///< Above 0, the time since the last one decides instead of the wins.
};

/// Both times are seconds since local midnight; `lastShownAt` is 0 before the first interstitial of a run.
bool isAdsIntervalFinished(float intervalMinutes, double lastShownAt, double now);

/// `wins` are those since the last interstitial, this one included.
bool isInterstitialDue(const InterstitialPolicy& policy, Position active, int wins, bool intervalFinished);

bool isBannerAllowedAt(Position active);

bool isRemoveAdsOfferDue(int interstitialsClosed);

}  // namespace quorbly
