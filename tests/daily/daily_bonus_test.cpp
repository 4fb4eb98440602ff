/*
 * Plays the daily bonus through its dialog and checks that a day pays once, that the countdown
 * runs to midnight across restarts, and when the dialog offers itself. LastdayNumber links these
 * tests: it holds the index of the chosen box, and -1 while the bonus is still due.
 */
#include "daily_fixture.h"
#include "features/bonus/bonus_rules.h"

namespace quorbly {
namespace {

using DailyBonusTest = DailyTest;
struct InterruptedBonus : DailyTest, testing::WithParamInterface<Interruption> {};

TEST_F(DailyBonusTest, OnlyTheFirstBoxCountsAndItsCountdownSurvivesARestart) {
    firstVisit();
    open(DialogType::DailyBonus);
    tap("Gifts", 2);
    // A tap on another box straight after the first must change neither the stored box nor the
    // prize.
    game().tap("Gifts", 0);
    game().wait(4);
    const int won = prefs().ClaimedDailyBonus();
    EXPECT_EQ(prefs().LastdayNumber(), 2);
    EXPECT_EQ(game().coins(), kCoins + won);
    EXPECT_TRUE(seesClock("13:59:5"));
    EXPECT_EQ(timesSent({"daily_reward", "selected", "0"}), 1);

    comeBackAt(at(kWednesday, 20h));
    open(DialogType::DailyBonus);
    game().wait(1.1);
    EXPECT_FALSE(game().canTap("Gifts"));
    EXPECT_TRUE(sees(fmt::format("+{}", won)));
    // Shortly after 20:00, just under four hours remain. Leaving out the last digit accepts any
    // second from 50 to 59.
    EXPECT_TRUE(seesClock("03:59:5"));

    stayAwayFor(1h);
    game().wait(1.1);
    EXPECT_TRUE(seesClock("02:59:5"));
}

TEST_F(DailyBonusTest, TheCountdownEndsAtMidnight) {
    options.now = at(kWednesday, 24h - 30s);
    firstVisit();
    open(DialogType::DailyBonus);
    tap("Gifts");
    // From 23:59:30, 25 seconds stop just short of midnight and the next 7 pass it.
    game().wait(25);
    EXPECT_TRUE(seesClock("00:00:0"));
    game().wait(7);
    EXPECT_FALSE(seesClock("00:"));
    EXPECT_FALSE(sees("Next bonus in"));
    EXPECT_TRUE(game().canTap("btnCancel"));
    EXPECT_FALSE(prefs().isDailyRewardTimerStart());
}

TEST_F(DailyBonusTest, ItOffersItselfOnlyAtTheThirdPuzzleAndOnlyWhileDue) {
    firstVisit();
    // The row that opens the dialog comes last, so no later row finds it still open.
    for (const auto& [session, box, dialog] : {std::tuple{2, -1, ""}, {4, -1, ""}, {3, 0, ""}, {3, -1, "DailyBonus"}}) {
        ctx().consts.GameSession = session;
        prefs().LastdayNumber.set(box);
        CUtils::ShowDailyReward(ctx());
        EXPECT_EQ(game().dialog(), dialog) << "puzzle " << session << ", box " << box;
    }
}

INSTANTIATE_TEST_SUITE_P(, InterruptedBonus, everyInterruption());

TEST_P(InterruptedBonus, AChosenBoxIsPaidOnce) {
    firstVisit();
    open(DialogType::DailyBonus);
    tap("Gifts");
    interrupt(GetParam());
    EXPECT_THAT(game().coins() - kCoins, testing::AllOf(prefs().ClaimedDailyBonus(), testing::Gt(0)));
    EXPECT_FALSE(CUtils::isDailyBonusAvailable(ctx()));
}

}  // namespace
}  // namespace quorbly
