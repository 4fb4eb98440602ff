/*
 * Checks that the balance changes exactly once for each payment, whatever happens while its coins
 * are in flight. payCoins() starts a flight that lands after a second, and only then does the
 * balance grow. The tests stop the clock just before and just after a landing to pin that moment
 * down.
 */
#include "framework/header/header_manager.h"
#include "framework/wallet/currency_controller.h"
#include "player/scenario.h"

namespace quorbly {
namespace {

using namespace CurrencyController;
using WalletTest = Scenario;

TEST_F(WalletTest, ANewPlayerIsSeededOnceAndAnEmptyWalletStaysEmpty) {
    arriveHome();
    // The wallet is seeded with 200, so 201 is refused as a whole and reports no spending.
    // Restarting at 0 must not seed it again.
    EXPECT_FALSE(DebitBalance(ctx(), 201));
    EXPECT_EQ(timesSent({"spend_virtual_currency", "coins", "201"}), 0);
    EXPECT_TRUE(DebitBalance(ctx(), 200));
    EXPECT_EQ(timesSent({"spend_virtual_currency", "coins", "200"}), 1);
    restart();
    EXPECT_EQ(game().coins(), 0);
}

TEST_F(WalletTest, ACreditNeverOverflows) {
    constexpr int kMost = std::numeric_limits<int>::max();
    setCoins(kMost - 5);
    arriveHome();
    // 5 short of the maximum, a credit of 100 stops at the maximum instead of wrapping to a
    // negative number.
    CreditBalance(ctx(), 100);
    game().wait(1.1);
    EXPECT_TRUE(sees(std::to_string(kMost)));
}

TEST_F(WalletTest, OverlappingFlightsEachLandAfterASecondAndTheCounterFollows) {
    arriveHome();
    payCoins(ctx(), 50);
    game().wait(0.5);
    payCoins(ctx(), 20, true);
    // 0.95 s into the first flight and, after the next wait, 1.05 s. The second one started at 0.5
    // s and lands at 1.5 s.
    game().wait(0.45);
    EXPECT_EQ(game().coins(), 200);
    game().wait(0.1);
    EXPECT_EQ(game().coins(), 250);
    game().wait(1.6);
    EXPECT_TRUE(sees("270"));
    EXPECT_EQ(prefs()._xTotalCoins(), 50);
    // The third argument of payCoins() decides which of the two totals a payment is added to.
    EXPECT_EQ(prefs()._2xTotalCoins(), 20);
}

TEST_F(WalletTest, APauseHoldsTheFlightsAndEachLandsAtItsOwnEnd) {
    hasReached({0, 1, 0});
    arriveHome();
    payCoins(ctx(), 7);
    game().wait(0.5);
    game().setPaused(true);
    payCoins(ctx(), 5);
    EXPECT_EQ(game().coins(), 200);
    game().setPaused(false);
    // The first flight had 0.5 s behind it before the pause and lands at 1 s of running time. The
    // one begun during the pause starts at 0.5 s and lands half a second later.
    game().wait(0.45);
    EXPECT_EQ(game().coins(), 200);
    game().wait(0.1);
    EXPECT_EQ(game().coins(), 207);
    game().wait(0.5);
    EXPECT_EQ(game().coins(), 212);
}

TEST_F(WalletTest, CoinsInFlightArePaidOnceHoweverTheAppIsInterrupted) {
    const std::function<void()> interruptions[] = {
        [this] {
            game().setPaused(true);
            game().setPaused(false);
        },
        [this] { quit(); },
        [this] { kill(); },
    };
    hasReached({0, 1, 0});
    arriveHome();
    int expected = 200;
    for (const auto& interrupt : interruptions) {
        payCoins(ctx(), 7);
        game().wait(0.3);
        interrupt();
        // Gives a flight that wrongly survived the interruption time to land, so a double payment
        // would show up in the balance.
        game().wait(2);
        restart();
        EXPECT_EQ(game().coins(), expected += 7);
    }
}

}  // namespace
}  // namespace quorbly
