/*
 * Drives one player's game by its buttons into races against the bot, and checks what they leave
 * in the purse, the record and the saved progress. The sums follow a fee of 200 and a prize of
 * 400: a purse of 1000 holds 800 once the race is paid for and 1200 after a win.
 */
#include "features/day/day_action.h"
#include "race/racer.h"
#include "state/progress/mode_puzzles.h"

namespace quorbly {
namespace {

using testing::Pair;

struct BotRace : testing::Test, Racer {
    BotRace() { getReady(); }

    void startRace() {
        search();
        waitUntil([&] { return isRacing(); });
    }
    void closeTheAdOnHome() {
        waitForScene("Home");
        tap("sheetClose");
    }
};

TEST_F(BotRace, WithNoServerSetTheBotStepsInAndCanBeBeatenAndRacedAgain) {
    startRace();
    EXPECT_EQ(game().coins(), kAfterFee);
    EXPECT_EQ(prefs().CurrentSavedTheme(), "_SNOW");
    solvePuzzle();
    waitForDialog(kResultDialog);
    EXPECT_EQ(game().coins(), kAfterWin);
    EXPECT_EQ(prefs().Multiplayer_Bot_Coins_Won(), 400);
    EXPECT_EQ(timesSent({"pvp_bot", "bot", "lose"}), 1);

    tap("btnPlayAgain");
    closeTheAdOnHome();
    tap("MultiplayerBtn");
    EXPECT_TRUE(sees("Play Again!"));
    EXPECT_EQ(prefs().CurrentSavedTheme(), "_DESERT");
    tap("btnPlay");
    waitUntil([&] { return isRacing(); });
    // Nothing is swiped in this second race, so the player loses it. That makes two games played
    // and one won, and 1200 less the fee leaves 1000.
    waitUntil([&] { return hasResult(); }, 65);
    EXPECT_THAT(record(), Pair(2, 1));
    EXPECT_EQ(game().coins(), kAfterWin - 200);
    EXPECT_EQ(prefs().Multiplayer_Bot_GamesPlayed(), 2);
    EXPECT_EQ(prefs().Multiplayer_DB_Current_Streak(), 0);
    EXPECT_EQ(prefs().Multiplayer_DB_Winning_Streak(), 1);
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_GE(timesSent({"pvp_bot", "multiplayer", "bot"}), 1);
}

TEST_F(BotRace, OnlyTheQuitDialogLeadsOutOfARace) {
    setCoins(200);
    startRace();
    for (const char* id : {"btnMenu", "BtnSpinWheel", "btnShop", "JumpToCategoty"})
        EXPECT_FALSE(game().canTap(id)) << id;
    // The fee has taken all 200 coins, so both hints are tapped with an empty purse, and still no
    // dialog may open over the race.
    for (const char* hint : {"btnHint", "btnSpecialHint"}) tap(hint);
    EXPECT_EQ(game().dialog(), "");

    game().back();
    tap("DontQuit");
    solvePuzzle();
    waitUntil([&] { return session().isGameOver; });
    game().back();
    waitForDialog(kResultDialog);
    EXPECT_EQ(game().scene(), "Main");
}

TEST_F(BotRace, HomeTakesNoTapsBetweenTheCountdownAndTheRace) {
    search();
    while (game().scene() == "Home") {
        ASSERT_FALSE(game().canTap("btnMenu"));
        game().back();
    }
    waitUntil([&] { return isRacing(); });
    EXPECT_EQ(game().dialog(), "");
}

TEST_F(BotRace, ARaceNeverTouchesThePlayersOwnPuzzleEvenWhenItsBoardIsFilledAfterALostConnection) {
    startPuzzle();
    const std::string ownWord = answer(0);
    game().swipe(ownWord);
    game().wait(2);
    restart();
    const std::string solved = prefs().SolvedWords();

    startRace();
    // An extra word and a hint are spent on the race's board, so that the player's own puzzle
    // would show them if the two shared progress.
    game().swipe(CUtils::Get_Multiplayer_Puzzle_Word(ctx())->extraWords().at(0));
    tap("btnHint");
    game().setOnline(false);
    tap("btnOK");
    solvePuzzle();
    tap("btnBack");
    waitForDialog(kResultDialog);
    tap("btnBack");
    closeTheAdOnHome();

    // Filling the board after the connection was lost does not count as a win: one race played,
    // none won.
    EXPECT_THAT(record(), Pair(1, 0));
    EXPECT_EQ(prefs().unlocked(), kFrontier);
    EXPECT_EQ(prefs().SolvedWords(), solved);
    startPuzzle();
    EXPECT_THAT(game().puzzle()->found, testing::ElementsAre(ownWord));
    EXPECT_THAT(game().puzzle()->extras, testing::IsEmpty());
}

TEST_F(BotRace, APushedGiftWaitsUntilTheRaceIsOver) {
    game().wait(3);
    startRace();
    game().connection().sendPush(Const::Special_Gifts, "Extra_Coins|A gift for you!|100");
    game().wait(1);
    EXPECT_EQ(game().dialog(), "");
    solvePuzzle();
    waitForDialog(kResultDialog);
    tap("btnBack");
    waitForDialog("Gift");
}

TEST_F(BotRace, ANewDayDoesNotCutOffARaceThatIsPaidFor) {
    search();
    // The fee has to be gone before the clock moves, as only a race already paid for is meant
    // here. A step of 25 hours reaches a new date whatever the hour.
    waitUntil([&] { return game().coins() == kAfterFee; });
    game().clock().advance(std::chrono::hours{25});
    find<DayAction>()->CheckBonusTimer();
    waitUntil([&] { return isRacing(); });
    EXPECT_EQ(prefs().totalLoginMissionDay(), 2);
}

TEST_F(BotRace, ASearchThatLosesTheNetworkEndsFreeOfCharge) {
    search();
    game().wait(1);
    game().setOnline(false);
    waitForDialog("Note");
    game().back();
    tap("btnOK");
    // Ten more seconds give a leftover search time to charge the fee or open a session before the
    // checks.
    game().wait(10);
    EXPECT_EQ(find<MatchSession>(), nullptr);
    EXPECT_FALSE(ctx().consts.MULTIPLAYER_CLICK);
    EXPECT_EQ(game().coins(), kPurse);
    EXPECT_THAT(record(), Pair(0, 0));
}

TEST_F(BotRace, WithoutTheFeePlayLeadsToTheShop) {
    // One coin short of the fee; exactly 200 is enough, as the quit dialog test shows.
    setCoins(199);
    search();
    EXPECT_TRUE(sees("Not Enough Coins?"));
    tap("btnOK");
    EXPECT_EQ(game().dialog(), "Shop");
    EXPECT_EQ(find<MatchSession>(), nullptr);
}

}  // namespace
}  // namespace quorbly
