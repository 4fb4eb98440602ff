/*
 * Feeds raw gift texts to the game and checks what the player ends up with. The fixture stores a
 * text in the context, then calls the check that reads it, SpecialGifts or LoadOffer; the tests
 * claim the dialog and compare coins, spins and the running offer with their starting values. The
 * last test covers when a rating is asked for.
 */
#include "framework/dialogs/dialog_controller.h"
#include "framework/dialogs/pop_up_rules.h"
#include "monetization/offers/daily_offer.h"
#include "monetization/offers/gift_dialog.h"
#include "monetization/offers/gifts.h"
#include "state/prefs/flags.h"
#include "store/shopper.h"

namespace quorbly {
namespace {

struct GiftTest : Shopper {
    GiftTest() { arriveHome(); }

    void sendSpecialGift(std::string text) {
        ctx().remoteVar.hasGift = true;
        ctx().remoteVar.MessageWithCoins = std::move(text);
        CUtils::SpecialGifts(ctx());
    }
    void giveDailyGift(std::string text) {
        ctx().consts.currentDailyBonusOffer = std::move(text);
        CUtils::LoadOffer(ctx(), RemoteVar::LoginGiftTitle);
    }
};

TEST_F(GiftTest, ASpecialGiftWaitsForAFreeScreenAndPaysOnce) {
    game().open(DialogType::RateUs);
    sendSpecialGift("Extra_Coins|Happy birthday|70");
    tap("btnClose");

    // Neither a repeated check nor the back button may lose the waiting gift: its texts are still
    // expected a second later.
    CUtils::SpecialGifts(ctx());
    game().back();
    game().wait(1);
    EXPECT_THAT(game().texts(), testing::IsSupersetOf({"Happy birthday", "70 Coins"}));
    tap("btnClaim");
    // A claimed gift must be spent: paying it again here would give 1140 coins instead of 1070.
    CUtils::SpecialGifts(ctx());
    game().wait(2);
    EXPECT_EQ(game().dialog(), "");
    EXPECT_EQ(game().coins(), kCoins + 70);
}

TEST_F(GiftTest, SpinsAreAddedAndACatalogueGiftStartsADayLongOffer) {
    const int spins = prefs().TotalSpinFreeTurn();
    giveDailyGift("2|Free_Spins|3 ");
    tap("btnClaim");
    EXPECT_EQ(prefs().TotalSpinFreeTurn(), spins + 3);

    giveDailyGift("4|IAP|9");
    tap("btnClaim");
    game().wait(1.5);
    EXPECT_EQ(game().dialog(), "Offer");
    EXPECT_TRUE(sees("2,325 Coins"));
    EXPECT_THAT(find<DailyOffer>()->remainingTime(), testing::StartsWith("23:59"));
    // An offer that comes from a gift leaves OfferCounter alone, unlike one started by a low
    // balance.
    EXPECT_EQ(prefs().OfferCounter(), 0);
}

TEST_F(GiftTest, AGiftThatNamesNothingGrantsNothingAndLeavesNoDialog) {
    const int spins = prefs().TotalSpinFreeTurn();
    // Negative amounts, words in place of numbers and catalogue number 16 are refused on both
    // routes, while number 9 was accepted above.
    for (const auto& [label, value] : {std::pair{"Extra_Coins", "-50"},
                                       {"Extra_Coins", "lots"},
                                       {"Free_Spins", "-2"},
                                       {"IAP", "16"},
                                       {"IAP", "x"}}) {
        sendSpecialGift(fmt::format("{}|Hello|{}", label, value));
        EXPECT_EQ(game().dialog(), "") << label << value;
        giveDailyGift(fmt::format("1|{}|{}", label, value));
        EXPECT_EQ(game().dialog(), "") << label << value;
    }
    // Zero is not refused as -2 is: the dialog opens and can be claimed, but adds nothing.
    sendSpecialGift("Free_Spins|Hello|0");
    EXPECT_TRUE(sees("0 Free Spins"));
    tap("btnClaim");
    game().wait(2);
    EXPECT_EQ(game().dialog(), "");
    EXPECT_EQ(game().coins(), kCoins);
    EXPECT_EQ(prefs().TotalSpinFreeTurn(), spins);
    EXPECT_FALSE(prefs().isOfferActive());
}

TEST_F(GiftTest, AGiftOfAnUnknownKindPaysTheDefaultCoins) {
    // The 70 is ignored along with the unknown kind, so 1000 coins become 1050.
    sendSpecialGift("Bonus|Hello|70");
    EXPECT_EQ(game().dialog(), "Gift");
    EXPECT_THAT(game().texts(), testing::IsSupersetOf({"Gift", "Hello", "50 Coins"}));
    EXPECT_FALSE(game().canTap("btnClose"));
    tap("btnClaim");
    game().wait(2);
    EXPECT_EQ(game().dialog(), "");
    EXPECT_EQ(game().coins(), kCoins + GiftDialog::defaultCoins);
}

TEST_F(GiftTest, TheRatingIsAskedForOnlyAtTheStartOfANewCategory) {
    // Closes the current dialog first, since a RateUs left by an earlier call would read as a new
    // request.
    const auto asksAt = [&](Position frontier) {
        dialogs(ctx()).CloseCurrentDialog();
        prefs().setUnlocked(frontier);
        CUtils::RateUsCheck(ctx());
        return game().dialog() == "RateUs";
    };
    // The same position is accepted below once IsTempRateUsHide is cleared, so that flag is what
    // holds the request back here.
    EXPECT_FALSE(asksAt({1, 0, 0})) << "the player said not now";
    prefs().IsTempRateUsHide.set(false);
    for (const Position other : {Position{0, 0, 0}, {1, 0, 1}, {1, 1, 0}}) EXPECT_FALSE(asksAt(other));
    EXPECT_TRUE(asksAt({1, 0, 0}));
    CUtils::SetRateGame(ctx());
    EXPECT_FALSE(asksAt({1, 0, 0}));
}

}  // namespace
}  // namespace quorbly
