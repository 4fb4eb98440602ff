/*
 * Opens the shop from its button and checks what it shows, what closing it leads to and how a
 * purchase changes the next visit. The tests share the Shopper fixture and its 1000 coins. The
 * parameterized test at the end buys the removal of ads and leaves the bonus dialog in five ways,
 * each of which must pay the same amount.
 */
#include "framework/dialogs/dialog_controller.h"
#include "store/shopper.h"

namespace quorbly {
namespace {

using ShopTest = Shopper;

TEST_F(ShopTest, ARowSellsItsProductAndAPurchaseClosesTheShop) {
    arriveHome();
    tap("btnShop");
    game().wait(1);
    EXPECT_THAT(game().texts(), testing::IsSupersetOf({"No Ads", "BEST VALUE", "$31.99", "$19.99"}));
    tap("btnBuy", 5);
    confirmAndSettle();
    EXPECT_EQ(game().dialog(), "");

    tap("btnShop");
    game().wait(1);
    EXPECT_TRUE(sees("Purchased"));
    EXPECT_FALSE(sees("No Ads"));
    EXPECT_EQ(timesSent({"shop_visit", "shop", "1"}), 2);
}

TEST_F(ShopTest, TheCloseButtonOffersAVideoOnlyWhenOnline) {
    arriveHome();
    // Offline comes first because it leaves no dialog open, so the shop button can be tapped again
    // for the second round.
    for (const auto& [online, next] : {std::pair{false, ""}, {true, "RewardedVideo"}}) {
        game().setOnline(online);
        tap("btnShop");
        tap("btnClose");
        EXPECT_EQ(game().dialog(), next);
    }
}

// A hint tests for the win half a second after it is bought, so the shop can open before the win panel does. The win
// panel refuses every dialog, the video offer too, and the close button must still close the shop.
TEST_F(ShopTest, TheCloseButtonClosesAShopThatAWinCameUnder) {
    hasReached({0, 1, 0});
    // Must be set before the puzzle starts. It leaves the puzzle so nearly solved that one hint
    // wins it.
    prefs().SolvedWords.set("0-0,1,2|1-0,1,2|2-0,1,3");
    startPuzzle();
    game().setOnline(true);
    tap("btnHint");
    tap("btnShop");
    waitUntil([&] { return ctx().consts.Is_WinDialogOpen; });
    ASSERT_EQ(game().dialog(), "Shop");

    tap("btnClose");
    EXPECT_EQ(game().dialog(), "");
    tap("claimButton");
    waitUntil([&] { return !ctx().consts.Is_WinDialogOpen; }, 5);
}

TEST_F(ShopTest, AFrequentVisitorSeesTheBeginnerOfferUntilTheFirstPurchase) {
    arriveHome();
    prefs().EnableBeginnerShop.set(true);
    // The first two visits show the normal shop and the third the beginner offer, which gives way
    // to the shop again after a purchase.
    for (const char* expected : {"Shop", "Shop", "MoreCoin"}) {
        dialogs(ctx()).CloseCurrentDialog();
        tap("btnShop");
        EXPECT_EQ(game().dialog(), expected);
    }
    tap("btnIAP");
    confirmAndSettle();
    EXPECT_EQ(game().coins(), kCoins + 1500);
    EXPECT_EQ(prefs().OfferCounter(), 0) << "no offer ran, so none has ended";

    dialogs(ctx()).CloseCurrentDialog();
    tap("btnShop");
    EXPECT_EQ(game().dialog(), "Shop");
}

// The ways to leave the dialog while its bonus is unclaimed. A new one needs a case in the switch
// and an entry in the test suite's values.
enum class Leaving { Claim, Back, Dropped, Quit, Kill };

struct NoAdsBonusTest : Shopper, testing::WithParamInterface<Leaving> {};

TEST_P(NoAdsBonusTest, IsPaidOnceHoweverTheOfferIsLeft) {
    arriveHome();
    game().open(DialogType::NoAds);
    tap("btnBuy");
    confirmAndSettle();
    ASSERT_TRUE(sees("Claim 200"));
    switch (GetParam()) {
        // The button that bought the product now claims the bonus under the same name.
        case Leaving::Claim: tap("btnBuy"); break;
        case Leaving::Back: game().back(); break;
        case Leaving::Dropped: dialogs(ctx()).CloseCurrentDialog(); break;
        case Leaving::Quit: quit(); break;
        case Leaving::Kill: kill(); break;
    }
    game().wait(4);
    EXPECT_EQ(game().coins(), kCoins + 200);
    // The bonus must not be paid again by the next start: 1200 coins, not 1400.
    restart();
    game().wait(2);
    EXPECT_EQ(game().coins(), kCoins + 200);
}

INSTANTIATE_TEST_SUITE_P(Shop, NoAdsBonusTest,
                         testing::Values(Leaving::Claim, Leaving::Back, Leaving::Dropped, Leaving::Quit,
                                         Leaving::Kill));

}  // namespace
}  // namespace quorbly
