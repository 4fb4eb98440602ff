/*
 * Checks the rules for ads on plain values, without starting a game. A table covers the
 * interstitial, whose loop first works out whether the interval is over and then asks whether an
 * ad is due. Two smaller tests cover the positions that allow a banner and the interstitial counts
 * that bring the offer to remove ads.
 */
#include "monetization/ads/ad_rules.h"

#include <gmock/gmock.h>

namespace quorbly {
namespace {

TEST(AdRules, AnInterstitialNeedsEnoughWinsOrTimeAndEnoughProgress) {
    constexpr double kShownAt = 36000;
    const struct {
        const char* name;
        InterstitialPolicy policy;
        Position active;
        int wins;
        double lastShownAt;
        double minutesLater;
        bool due;
    } cases[] = {
        {"second category, first win", {}, {1, 0, 0}, 1, 0, 0, false},
        {"second category, second win", {}, {1, 0, 0}, 2, 0, 0, true},
        {"third category, every win", {}, {2, 0, 0}, 1, 0, 0, true},
        {"third category at the slow rate", {.showRate1 = false}, {2, 0, 0}, 1, 0, 0, false},
        {"first category", {}, {0, 3, 0}, 9, 0, 0, false},
        {"first category allowed", {.inFirstCategory = true}, {0, 1, 0}, 3, 0, 0, true},
        {"never the first level", {.inFirstCategory = true}, {0, 0, 5}, 9, 0, 0, false},
        {"interval running, whatever the wins", {.intervalMinutes = 5}, {2, 0, 0}, 9, kShownAt, 4, false},
        {"interval over, whatever the wins", {.intervalMinutes = 5}, {1, 0, 0}, 1, kShownAt, 5, true},
        {"interval with none shown yet", {.intervalMinutes = 5}, {1, 0, 0}, 1, 0, 1, true},
        {"interval in the first category", {.intervalMinutes = 5}, {0, 2, 0}, 1, kShownAt, 9, false},
    };
    for (const auto& each : cases) {
        // Minutes become seconds: four minutes after 36000 is 36240, short of a five-minute
        // interval, while five minutes give 36300 and end it. A lastShownAt of 0 means none shown
        // yet, so there 60 seconds are enough.
        const double now = each.lastShownAt + each.minutesLater * 60;
        const bool finished = isAdsIntervalFinished(each.policy.intervalMinutes, each.lastShownAt, now);
        EXPECT_EQ(isInterstitialDue(each.policy, each.active, each.wins, finished), each.due) << each.name;
    }
}

TEST(AdRules, OnlyTheFirstTwoPuzzlesOfALevelInTheFirstCategoryAreFreeOfTheBanner) {
    // Positions count from 0, so this is the second puzzle of the fourth level and still free of
    // the banner. The next line is a third puzzle, where it may show.
    EXPECT_FALSE(isBannerAllowedAt({0, 3, 1}));
    EXPECT_TRUE(isBannerAllowedAt({0, 0, 2}));
    EXPECT_TRUE(isBannerAllowedAt({1, 0, 0}));
}

TEST(AdRules, TheRemoveAdsOfferFollowsTheSecondInterstitialAndEveryFifteenth) {
    std::vector<int> offered;
    // The fifteens count from the first interstitial and not from the offer at 2, which would give
    // 17. Running to 31 also shows that the one after 30 brings no offer.
    for (int closed = 1; closed <= 31; ++closed) {
        if (isRemoveAdsOfferDue(closed)) offered.push_back(closed);
    }
    EXPECT_THAT(offered, testing::ElementsAre(2, 15, 30));
}

}  // namespace
}  // namespace quorbly
