/*
 * Checks the rules that draw prizes, then plays the wheel and the surprise reward through a driven
 * game. The helpers set the stock of spins and the connection and open the dialog, and the tests
 * compare the coins and spins held afterwards with what the screen showed or promised. Offline a
 * prize is paid directly, while online it first waits to be claimed or doubled by a video. The
 * parameterised tests repeat one story for the interruptions from everyInterruption().
 */
#include <map>
#include <set>

#include "daily_fixture.h"
#include "features/lucky_wheel/surprise_reward.h"
#include "features/lucky_wheel/wheel_of_fortune_dialog.h"
#include "features/lucky_wheel/wheel_rules.h"
#include "framework/dialogs/dialog_controller.h"

namespace quorbly {
namespace {

constexpr int kFreePrize = 10;
constexpr double kSpinSeconds = 3.6;

TEST(WheelRules, EverySecondDrawOfTheFreeSegmentIsDrawnAgain) {
    constexpr int kSpins = 16'000;
    Random random(1);
    bool freeTurn = false;
    std::map<int, int> landings;
    for (int spin = 0; spin < kSpins; ++spin) {
        // Copied before the draw, because drawSegment changes the flag and so carries it from one
        // spin to the next.
        const bool wasUsed = freeTurn;
        const int segment = drawSegment(random, 8, freeTurn);
        ASSERT_FALSE(wasUsed && segment == kFreeSegment);
        ++landings[segment];
    }
    EXPECT_EQ(landings.size(), 8);
    // Drawn evenly, the free segment comes up in 2,000 of 16,000 spins; with every second one
    // drawn again, about 1,000 remain, which is kSpins / 16.
    EXPECT_NEAR(landings[kFreeSegment], kSpins / 16, 100);
}

TEST(WheelRules, TheSurpriseGivesSpinsBelowSixAndElseCoins) {
    Random random(1);
    std::set<std::pair<int, int>> forFive;
    std::set<int> forSix;
    // If sixteen amounts are equally likely, each comes up about 31 times in 500 draws, so a
    // missing one points to the rule rather than to luck.
    for (int draw = 0; draw < 500; ++draw) {
        const Prize prize = drawSurprise(random, 5);
        forFive.emplace(prize.coins, prize.spins);
        forSix.insert(drawSurprise(random, 6).coins);
    }
    EXPECT_EQ(forFive, (std::set<std::pair<int, int>>{{0, 2}, {0, 3}, {0, 4}, {0, 5}}));
    EXPECT_THAT(forSix, testing::AllOf(testing::SizeIs(16), testing::Contains(50), testing::Contains(200)));
}

struct LuckyWheelTest : DailyTest {
    /// Offline, no video is ready to double a prize.
    void openWheel(int spins, bool online = false) {
        // Connection and stock come before the first visit, so that the game starts with them.
        game().setOnline(online);
        prefs().TotalSpinFreeTurn.set(spins);
        firstVisit();
        if (online) waitForVideoReady();
        tap("BtnSpinWheel");
    }

    /// Spins, and reads the amount that stops under the pointer, at the top of the wheel.
    int spin() {
        tap("SpinButton");
        game().wait(kSpinSeconds + 0.1);
        Node& face = find<SpinWheel>()->node().get("face");
        for (Node* segment : face.children()) {
            const Text& amount = segment->get<Text>("amount");
            // The label on the far side is in line with the pointer too, with an x offset near 0;
            // a negative y, which points up, singles out the one at the top.
            const Vec2 offset = amount.worldPosition() - face.worldPosition();
            if (std::abs(offset.x) < 1 && offset.y < 0) return std::stoi(amount.text());
        }
        throw DriverError("the pointer is on no segment");
    }

    int stock() { return prefs().TotalSpinFreeTurn(); }
};

TEST_F(LuckyWheelTest, ItPaysWhatThePointerShowsAndLocksWhenTheSpinsAreGone) {
    openWheel(25);
    std::set<int> prizes;
    while (stock() > 0) {
        const int coins = game().coins();
        const int spins = stock();
        const int prize = spin();
        game().wait(2.6);
        ASSERT_EQ(game().coins(), coins + prize);
        // From a stock of 25, a prize of 10 leaves 25 and another amount leaves 24. The free
        // segment is told by its amount, which works as long as no other segment shows 10.
        ASSERT_EQ(stock(), prize == kFreePrize ? spins : spins - 1);
        prizes.insert(prize);
    }
    EXPECT_THAT(prizes, testing::AllOf(testing::Contains(kFreePrize), testing::SizeIs(8)));
    EXPECT_FALSE(game().canTap("SpinButton"));
    game().wait(2);
    EXPECT_TRUE(seesClock("01:59:5"));
    EXPECT_THAT(game().texts(), testing::Contains(testing::MatchesRegex("Buy [0-9]+ Spins - .+")));
    EXPECT_GE(timesSent({"activity", "event", "spinwheelcount"}), 1);
}

TEST_F(LuckyWheelTest, ThereIsNoLeavingWhileItSpins) {
    openWheel(5);
    tap("SpinButton");
    game().back();
    EXPECT_FALSE(game().canTap("btnBackToGame"));
    EXPECT_EQ(game().dialog(), "WheelOfFortune");
    // canTap looks at once, but tap gives the button time to come back; by then the wheel has
    // stopped and its prize is in the balance.
    tap("btnBackToGame");
    EXPECT_GT(game().coins(), kCoins);
}

TEST_F(LuckyWheelTest, WithAVideoReadyThePrizeCanBeClaimedOrDoubledAndTheWheelComesBack) {
    openWheel(5, true);
    const int claimed = spin();
    tap("btnDirectClaim");
    EXPECT_TRUE(sees("Lucky Spin"));
    const int doubled = spin();
    tap("btnWatchAd");
    tap("sheetConfirm");
    tap("btnClaim");
    waitForDialog("WheelOfFortune");
    interrupt(Interruption::Killed);
    // With 20 claimed and 30 doubled, the balance must have grown by 20 + 60 = 80, and after the
    // kill it can only come from the store.
    EXPECT_EQ(game().coins(), kCoins + claimed + 2 * doubled);
}

TEST_F(LuckyWheelTest, APrizeThatWaitsForItsClaimSurvivesAKill) {
    openWheel(5, true);
    const int claimed = spin();
    // The kill comes while the choice between claiming and doubling is still open, so the single
    // amount is owed.
    waitForDialog("_2XCoinCommon");
    interrupt(Interruption::Killed);
    EXPECT_EQ(game().coins(), kCoins + claimed);

    tap("BtnSpinWheel");
    const int doubled = spin();
    tap("btnWatchAd");
    tap("sheetConfirm");
    // Here the video has been watched but the doubled prize is not yet claimed, so twice the
    // amount is owed.
    waitForDialog("Coin2X");
    interrupt(Interruption::Killed);
    EXPECT_EQ(game().coins(), kCoins + claimed + 2 * doubled);
}

TEST_F(LuckyWheelTest, TheRefillKeepsToTheWallClockAcrossAPauseAndUnlocksTheOpenWheel) {
    openWheel(0);
    stayAwayFor(2h - 10s);
    // Leaves about nine seconds of the two hours; the 11 seconds further down carry the open wheel
    // past the end.
    game().wait(1.1);
    EXPECT_TRUE(seesClock("00:00:0"));
    EXPECT_EQ(stock(), 0);
    game().wait(11);
    EXPECT_TRUE(sees("1 Spin left"));
    EXPECT_TRUE(game().canTap("SpinButton"));
}

TEST_F(LuckyWheelTest, TheRefillIsNotShortenedByMidnightAndComesOnceHoweverLongTheAbsence) {
    // The refill is due at 01:00 on Thursday. At 00:30 it is still half an hour off, although the
    // day has changed. After 49 hours one spin is there, not one for each two hours, and another
    // start adds none.
    options.now = at(kWednesday, 23h);
    openWheel(0);
    comeBackAt(at(kWednesday, 24h + 30min));
    EXPECT_EQ(stock(), 0);
    comeBackAt(at(kWednesday, 72h));
    restart();
    EXPECT_EQ(stock(), 1);
    EXPECT_EQ(game().engine().stage().keptRoot().get<Text>("txtSpin").text(), "1");
}

TEST_F(LuckyWheelTest, AVideoOrAPurchaseUnlocksTheWheel) {
    openWheel(0, true);
    tap("buySpins");
    tap("sheetConfirm");
    waitUntil([this] { return game().canTap("SpinButton"); });
    EXPECT_EQ(stock(), 10);

    tap("btnBackToGame");
    // Emptied while the wheel is closed, so that it opens locked again and offers the video.
    prefs().TotalSpinFreeTurn.set(0);
    tap("BtnSpinWheel");
    tap("WatchRewardAds");
    tap("btnClaim");
    tap("sheetConfirm");
    waitForDialog("WheelOfFortune");
    EXPECT_TRUE(sees("1 Spin left"));
}

struct InterruptedWheel : LuckyWheelTest, testing::WithParamInterface<Interruption> {};
INSTANTIATE_TEST_SUITE_P(, InterruptedWheel, everyInterruption());

TEST_P(InterruptedWheel, AStartedSpinIsChargedAndPaidOnce) {
    openWheel(5);
    // Offline, a payment is given 2.6 seconds after this point in the test above, so the
    // interruption can come before it.
    const int prize = spin();
    interrupt(GetParam());
    EXPECT_EQ(game().coins(), kCoins + prize);
    EXPECT_EQ(stock(), prize == kFreePrize ? 5 : 4);
}

struct SurpriseTest : DailyTest {
    void offerSurprise(int spins) {
        prefs().TotalSpinFreeTurn.set(spins);
        firstVisit();
        ctx().consts.CurrentGameCounter = 10;
        // The ten wins are not enough: a video has to be loaded as well, which takes time after
        // the visit.
        waitUntil([this] { return SurpriseReward::CanShow(ctx()); });
        CUtils::ShowSurpriseReward(ctx());
    }
};

TEST_F(SurpriseTest, ItNeedsTenWinsAndAVideoAndPaysOnlyForAWatchedOne) {
    offerSurprise(6);
    EXPECT_FALSE(SurpriseReward::CanShow(ctx()));
    EXPECT_FALSE(game().canTap("noThanks"));
    tap("WatchAd");
    tap("sheetClose");
    game().wait(5);
    EXPECT_EQ(game().coins(), kCoins);

    tap("WatchAd");
    tap("sheetConfirm");
    waitForDialog("");
    EXPECT_GE(game().coins(), kCoins + 50);
    EXPECT_EQ(timesSent({"surpriseReward", "reward", "coins"}), 1);

    quit();
    game().setOnline(false);
    arriveHome();
    // Ten wins again, so that the missing video is what refuses the offer.
    ctx().consts.CurrentGameCounter = 10;
    EXPECT_FALSE(SurpriseReward::CanShow(ctx()));
}

TEST_F(SurpriseTest, WithNoVideoLeftTheWatchButtonSaysThatThereIsNoConnection) {
    offerSurprise(6);
    // The game still holds the video that was loaded for the offer. The first tap uses it up, and
    // offline no other can arrive for the second.
    game().setOnline(false);
    tap("WatchAd");
    tap("sheetClose");
    // Until the toast that the closed video brings has gone.
    game().wait(3);
    tap("WatchAd");
    waitUntil([&] { return sees(RemoteVar::InternetMSG); }, 1);
    EXPECT_EQ(game().sheet(), "");
    EXPECT_EQ(game().dialog(), "SurpriseReward");
}

TEST_F(SurpriseTest, AVideoThatOutlastsTheDialogStillPays) {
    offerSurprise(0);
    tap("WatchAd");
    // The dialog goes while the video still runs, so the payment cannot depend on it. From a stock
    // of 0, the smallest surprise leaves 2.
    dialogs(ctx()).CloseCurrentDialog();
    tap("sheetConfirm");
    game().wait(1);
    EXPECT_GE(prefs().TotalSpinFreeTurn(), 2);
}

struct InterruptedSurprise : SurpriseTest, testing::WithParamInterface<Interruption> {};
INSTANTIATE_TEST_SUITE_P(, InterruptedSurprise, everyInterruption());

TEST_P(InterruptedSurprise, AWatchedVideoIsPaidOnce) {
    offerSurprise(0);
    tap("WatchAd");
    tap("sheetConfirm");
    game().wait(0.3);
    // Read before the interruption: from a stock of 0, a promise of 3 must end as exactly 3, where
    // a second payment would make 6. Ge(2) keeps a promise of 0 from passing.
    const int promised = prefs().encrypted().getInt("promised_spins");
    interrupt(GetParam());
    EXPECT_THAT(prefs().TotalSpinFreeTurn(), testing::AllOf(promised, testing::Ge(2)));
}

}  // namespace
}  // namespace quorbly
