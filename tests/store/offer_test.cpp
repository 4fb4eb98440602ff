/*
 * Follows a timed offer from the debit that triggers it to its end by timeout or purchase.
 * OfferCounter goes up once when an offer starts and once when it ends, so an odd value means one
 * is running and 4 means two are over. Time passes through frames, a paused clock or a later start
 * of the game. The last test draws from chooseOffer directly.
 */
#include "framework/wallet/currency_controller.h"
#include "monetization/offers/daily_offer.h"
#include "monetization/offers/iap_offer.h"
#include "monetization/offers/offer_rules.h"
#include "store/shopper.h"

namespace quorbly {
namespace {

using namespace std::chrono_literals;

struct OfferTest : Shopper {
    OfferTest() { arriveHome(); }

    /// Whether an offer runs after the balance has dropped to that.
    bool offeredAt(int balance) {
        // Starts one coin too high so that the balance reaches the wanted value through
        // DebitBalance: 400 - 1 for 399. The result is the state afterwards, so an offer that was
        // already running also gives true.
        setCoins(balance + 1);
        CurrencyController::DebitBalance(ctx(), 1);
        game().wait(0.6);
        return prefs().isOfferActive();
    }
    void stayAway(std::chrono::seconds time) {
        game().setPaused(true);
        game().clock().advance(time);
        game().setPaused(false);
    }
};

TEST_F(OfferTest, OnlyALowBalancePastTheFirstLevelAndOutsideAMatchStartsOne) {
    EXPECT_FALSE(offeredAt(400));
    prefs().Active_Level.set(0);
    EXPECT_FALSE(offeredAt(399));
    prefs().Active_Level.set(1);
    ctx().consts.MULTIPLAYER_CLICK = true;
    EXPECT_FALSE(offeredAt(399));
    ctx().consts.MULTIPLAYER_CLICK = false;

    // No time passes between this debit and the one inside offeredAt, so both fall before the 0.6
    // second wait.
    CurrencyController::DebitBalance(ctx(), 1);
    EXPECT_TRUE(offeredAt(399));
    EXPECT_EQ(prefs().OfferCounter(), 1) << "two quick debits start one offer";
    EXPECT_FALSE(game().canTap("Gift2")) << "no puzzle was played in this run";
}

TEST_F(OfferTest, ItCountsDownResumesAfterARestartAndEnds) {
    ctx().consts.GameSession = Const::OfferTimer_AppearOn;
    ASSERT_TRUE(offeredAt(399));
    game().wait(3);
    EXPECT_TRUE(sees("01:59:57"));

    quit();
    // About 3.6 seconds had run before quitting, which leaves some 16 of the two hours, hence the
    // "00:00:1" below and the limit of 20 on the wait.
    options.now += 1h + 59min + 40s;
    arriveHome();
    ctx().consts.GameSession = Const::OfferTimer_AppearOn;
    showOfferButton(ctx(), true);
    EXPECT_TRUE(game().canTap("Gift2"));
    EXPECT_THAT(game().texts(), testing::Contains(testing::StartsWith("00:00:1")));

    waitUntil([&] { return !prefs().isOfferActive(); }, 20);
    EXPECT_EQ(prefs().OfferCounter(), 2);
    EXPECT_FALSE(prefs().plain().has("currentTimeStamp_KxT2"));
    EXPECT_THAT(game().texts(), testing::Not(testing::Contains(testing::StartsWith("00:00:"))));
}

TEST_F(OfferTest, ADayHasTwoOffersWithAGapBetweenThem) {
    ASSERT_TRUE(offeredAt(399));
    stayAway(2h + 1s);
    EXPECT_FALSE(offeredAt(399)) << "the first ran out during the pause, and the gap begins";
    stayAway(5h);
    EXPECT_TRUE(offeredAt(399));
    stayAway(6h);
    EXPECT_FALSE(offeredAt(399));
    // Two starts and two ends; a third offer would make it 5.
    EXPECT_EQ(prefs().OfferCounter(), 4);
}

TEST_F(OfferTest, BuyingItEndsItOnceAndClosesItsDialog) {
    ctx().consts.GameSession = Const::OfferTimer_AppearOn;
    ctx().consts.IAP_Offers = {"0|IAP|10"};
    ctx().consts.Dailyoffer_Wait_Time = 5;
    ASSERT_TRUE(offeredAt(399));
    tap("Gift2");
    tap("btnBuy");
    confirmAndSettle();
    EXPECT_EQ(game().coins(), 399 + 4250);
    EXPECT_EQ(game().dialog(), "");
    EXPECT_FALSE(prefs().isOfferActive());
    EXPECT_EQ(prefs().Total_Offer_Purchase(), 1);

    // A second ending, or a new offer, would push the counter past 2 in these six seconds.
    game().wait(6);
    EXPECT_EQ(prefs().OfferCounter(), 2);
}

TEST(ChooseOffer, AvoidsTheCurrentOneAndSkipsMalformedEntries) {
    using Offers = std::vector<std::string>;
    Random random(1);
    std::set<int> drawn;
    for (int draw = 0; draw < 50; ++draw) {
        // With 10 as the current offer, only 9 and 11 remain: the third entry has no number, the
        // fourth has a word, and the space after 11 does no harm.
        drawn.insert(chooseOffer(random, Offers{"0|IAP|9", "1|IAP|10", "2|IAP", "3|IAP|x", "4|IAP|11 "}, 10));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(9, 11));
    // When there is nothing else to pick, the current offer is returned, even from an empty list.
    EXPECT_EQ(chooseOffer(random, Offers{"0|IAP|9", "1|IAP|9"}, 9), 9);
    EXPECT_EQ(chooseOffer(random, Offers{}, 7), 7);
}

}  // namespace
}  // namespace quorbly
