/*
 * Buys products through the purchase sheet, interrupts the game at chosen moments and checks that
 * coins, prefs and the ledger on disk agree. A purchase is pending in the ledger until its grant
 * has been saved, and a later start completes what is still pending. The tests stage each
 * interruption either by killing the game or by writing the ledger themselves before it starts.
 */
#include "platform/engine/core/files.h"
#include "state/prefs/flags.h"
#include "store/shopper.h"

namespace quorbly {
namespace {

struct PurchaseTest : Shopper {
    [[nodiscard]] std::filesystem::path ledgerFile() const { return options.game.dataFolder / "purchases.json"; }
    // Opens the file anew on each call, so a test sees what has reached the disk and not what the
    // game holds in memory.
    [[nodiscard]] Ledger ledger() const { return Ledger::open(ledgerFile()).value(); }
    // Records a purchase as if an earlier run had ended before confirming it. Call it before
    // arriveHome, so that the start finds it.
    void leavePending(const std::string& productId) { ASSERT_TRUE(ledger().record(productId, false, UtcTime{})); }
};

TEST_F(PurchaseTest, EachKindOfProductIsGrantedAndSurvivesARestart) {
    arriveHome();
    const int spins = prefs().TotalSpinFreeTurn();
    for (const char* id : {"quorbly_no_ads", "quorbly.tier1", "quorbly_spin", "quorbly.all.themes"}) {
        buy(id);
        EXPECT_EQ(timesSent({"iap", "purchased", id}), 1) << id;
    }
    // The checks come after a restart so that they read saved values. The 500 coins are from the
    // tier and the 300 from the themes, and only the 500 count in _xIAPCoins.
    restart();
    EXPECT_EQ(game().coins(), kCoins + 500 + 300);
    EXPECT_EQ(prefs()._xIAPCoins(), 500);
    EXPECT_EQ(prefs().TotalSpinFreeTurn(), spins + 10);
    EXPECT_TRUE(CUtils::IsAdsRemoved(ctx()));
    EXPECT_TRUE(prefs().isAllThemePurchased());
    EXPECT_EQ(prefs().totalPurchaseItemAdded(), 4) << "a first removal of ads counts once";
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(PurchaseTest, APackTaggedNoAdsPaysItsCoinsAndRemovesAds) {
    arriveHome();
    buy("quorbly.tier5");
    EXPECT_EQ(game().coins(), kCoins + 16000);
    EXPECT_TRUE(CUtils::IsAdsRemoved(ctx()));
    // Coins and the removal of ads come from one purchase, so it counts once.
    EXPECT_EQ(prefs().totalPurchaseItemAdded(), 1);
}

TEST_F(PurchaseTest, CancellingOrBeingOfflineBuysNothing) {
    arriveHome();
    startBuying("quorbly.tier1");
    EXPECT_EQ(game().sheet(), "purchase");
    EXPECT_TRUE(sees("$0.99"));
    tap("sheetClose");
    startBuying("quorbly.tier1");
    game().back();

    game().setOnline(false);
    store().BuyProduct(0);
    expectToast("No Internet Connection");
    EXPECT_EQ(game().sheet(), "");
    EXPECT_EQ(game().coins(), kCoins);
    // An abandoned sheet must leave no record, or a later start would complete a purchase that was
    // never confirmed.
    EXPECT_THAT(ledger().pending(), testing::IsEmpty());
}

TEST_F(PurchaseTest, AKillBeforeTheGrantIsCommittedBringsThePurchaseBack) {
    arriveHome();
    startBuying("quorbly.tier1");
    const Vec2 confirm = game().buttons().back().point;
    // The press and release are sent by hand and followed by a single short frame, to stop right
    // after the coins are added and before they are saved: 1500 in memory, 1000 after the kill.
    game().press(confirm);
    game().engine().input().post({InputEvent::Kind::Release, confirm, 0, {}});
    game().engine().frame(0.01F);
    ASSERT_EQ(game().coins(), kCoins + 500);
    kill();
    ASSERT_EQ(game().coins(), kCoins);

    expectToast("Your Restore Purchase Is Successful.");
    // A purchase that is brought back pays its coins but does not count as a new one.
    EXPECT_EQ(prefs().totalPurchaseItemAdded(), 0);
    restart();
    EXPECT_EQ(game().coins(), kCoins + 500);
}

TEST_F(PurchaseTest, AKillBetweenTheCommitAndTheLedgerDoesNotGrantTwice) {
    leavePending("quorbly.tier1");
    // Keeps the ledger as it was before the grant. Putting it back after the kill gives the state
    // in which the coins are saved but the purchase still looks pending, so the next start has to
    // recognise it as paid: 1500 coins, not 2000.
    const std::string unconfirmed = readFile(ledgerFile()).value();
    arriveHome();
    kill();
    ASSERT_TRUE(writeFile(ledgerFile(), unconfirmed));

    arriveHome();
    EXPECT_EQ(game().coins(), kCoins + 500);
    EXPECT_THAT(ledger().pending(), testing::IsEmpty());
}

TEST_F(PurchaseTest, PendingPurchasesAllCompleteAndAnUnknownOneGrantsNothing) {
    // The repeated tier is two separate purchases and pays twice. The unknown id pays nothing, yet
    // must not stay pending.
    for (const char* id : {"quorbly.tier1", "quorbly.tier1.old", "quorbly.tier1", "quorbly.all.themes"})
        leavePending(id);
    arriveHome();
    game().wait(2);
    EXPECT_EQ(game().coins(), kCoins + 2 * 500) << "restored themes come without coins";
    EXPECT_TRUE(prefs().isAllThemePurchased());
    EXPECT_THAT(ledger().pending(), testing::IsEmpty());
}

TEST_F(PurchaseTest, AnOwnedProductThatTheGameLostComesBackWithoutASheetOrCoins) {
    arriveHome();
    buy("quorbly_no_ads");
    buy("quorbly.all.themes");
    prefs().AdsEnable.set(false);
    prefs().isAllThemePurchased.set(false);
    std::filesystem::remove_all(ctx().services.persistentFolder);
    restart();

    // Calls the store directly because buy() waits for a confirm button, and no sheet may open for
    // a product that is already owned.
    store().BuyProductID("quorbly_no_ads");
    store().BuyProductID("quorbly.all.themes");
    game().wait(2);
    EXPECT_EQ(game().sheet(), "");
    EXPECT_TRUE(CUtils::IsAdsRemoved(ctx()));
    EXPECT_TRUE(prefs().isAllThemePurchased());
    // These are the 300 coins of the first theme purchase; paying them again would give 600.
    EXPECT_EQ(game().coins(), kCoins + 300);
}

TEST_F(PurchaseTest, RestoringOnRequestGivesBackWhatIsOwned) {
    ctx().services.purchases.restoresOnRequest = true;
    arriveHome();
    store().RestorePurchases();
    expectToast("No Items to Restore");

    buy("quorbly.all.themes");
    prefs().isAllThemePurchased.set(false);
    store().RestorePurchases();
    expectToast("Your Restore Purchase Is Successful.");
    EXPECT_TRUE(prefs().isAllThemePurchased());
    EXPECT_EQ(game().coins(), kCoins + 300);
}

TEST_F(PurchaseTest, ADamagedLedgerIsSetAsideAndAnUnwritableOneSellsNothing) {
    // The closing brace is missing, so the text is not valid JSON. The game moves the file aside
    // and can still sell.
    ASSERT_TRUE(writeFile(ledgerFile(), R"({"serial": "x")"));
    arriveHome();
    buy("quorbly.tier1");
    EXPECT_TRUE(std::filesystem::exists(ledgerFile().string() + ".damaged"));

    std::filesystem::remove(ledgerFile());
    // A folder in the ledger's place makes writing it fail. The second purchase then adds nothing,
    // and after a restart the store does not initialize but still shows prices.
    std::filesystem::create_directory(ledgerFile());
    buy("quorbly.tier1");
    EXPECT_EQ(game().coins(), kCoins + 500);

    restart();
    store().BuyProduct(0);
    expectToast("BuyProductID FAIL. Not initialized.");
    EXPECT_EQ(store().newPrice(store().coinIAP()[0]), "$0.99");
}

TEST(Catalogue, TiersCountAsTimedOrMultiplayerOffers) {
    using enum OfferKind;
    // Each row holds an id, its kind outside multiplayer and its kind when opened from there. Only
    // tier 12 differs between the two.
    const std::tuple<const char*, OfferKind, OfferKind> cases[] = {{"quorbly.tier5", None, None},
                                                                   {"quorbly.tier6", Timed, Timed},
                                                                   {"quorbly.tier12", Timed, Multiplayer},
                                                                   {"quorbly.tier13", Multiplayer, Multiplayer},
                                                                   {"quorbly_spin", None, None}};
    for (const auto& [id, elsewhere, fromMultiplayer] : cases) {
        EXPECT_EQ(offerKindOf(id, false), elsewhere) << id;
        EXPECT_EQ(offerKindOf(id, true), fromMultiplayer) << id;
    }
}

}  // namespace
}  // namespace quorbly
