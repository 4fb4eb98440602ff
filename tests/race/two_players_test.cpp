#include "online/screens/match_header.h"
#include "platform/services/hosted/hosted_services.h"
#include "race/racer.h"
#include "support/server_process.h"

namespace quorbly {
namespace {

using testing::Pair;

std::string opponentScore(Racer& racer) {
    return racer.find<MutiplayerMainUI>()->OppScore;
}

GameServer& serverOf(Racer& racer) {
    return racer.ctx().services.hosted.gameServer();
}

class Race : public Arena {
protected:
    /// Ann and Bob each score a line, and then Ann fills her board.
    void playToAnnsWin(Racer& ann, Racer& bob) {
        startRace();
        ASSERT_EQ(ann.game().puzzle()->answers, bob.game().puzzle()->answers);
        EXPECT_TRUE(ann.sees("Guest"));
        EXPECT_TRUE(ann.sees(bob.session().GetUserName()));

        ann.game().swipe(ann.answer(0));
        bob.game().swipe(bob.answer(1));
        runUntil([&] { return !opponentScore(ann).empty() && !opponentScore(bob).empty(); });
        EXPECT_EQ(opponentScore(bob), std::to_string(ann.answer(0).size()));
        EXPECT_EQ(opponentScore(ann), std::to_string(bob.answer(1).size()));

        ann.solvePuzzle();
        runUntil([&] { return everyone(&Racer::hasResult); });
        expectWinner(ann, bob);
    }

    static void expectWinner(Racer& winner, Racer& loser) {
        EXPECT_THAT(winner.record(), Pair(1, 1));
        EXPECT_THAT(loser.record(), Pair(1, 0));
        EXPECT_EQ(winner.game().coins(), kAfterWin);
        EXPECT_EQ(loser.game().coins(), kAfterFee);
    }
};

class TwoPlayers : public Race {
protected:
    Racer& ann = addRacer();
    Racer& bob = addRacer();
};

TEST_F(TwoPlayers, TwoFreshGuestsMeetRaceAndAgreeOnTheWinner) {
    playToAnnsWin(ann, bob);
    EXPECT_TRUE(ann.sees("YOU WON"));
    EXPECT_TRUE(bob.sees(ann.session().GetUserName() + " Wins"));
    EXPECT_EQ(ann.timesSent({"pvp_played", "multiplayer", "pvp"}), 1);

    // The loser's leaving must not send the winner searching again.
    bob.tap("btnBack");
    run(10);
    EXPECT_TRUE(ann.hasResult());
    EXPECT_EQ(ann.session().GetUserName(), serverOf(ann).userName());
    EXPECT_TRUE(ann.session().gameResult);
    EXPECT_EQ(bob.game().scene(), "Home");
    EXPECT_FALSE(bob.ctx().consts.MULTIPLAYER_CLICK);

    ann.restart();
    expectWinner(ann, bob);
    EXPECT_THAT(ann.errors, testing::IsEmpty());
}

TEST_F(TwoPlayers, WhoeverFillsTheBoardFirstWinsAlsoByLessThanASecond) {
    startRace();
    bob.solvePuzzle();
    run(0.2);
    ann.solvePuzzle();
    runUntil([&] { return everyone(&Racer::hasResult); });
    expectWinner(bob, ann);
}

TEST_F(TwoPlayers, DrawingLevelAsTheFinalMessageArrivesIsTooLate) {
    startRace();
    ann.ctx().events.matchLineSolved(2);
    run(1);
    bob.ctx().events.matchLineSolved(5);
    run(1);
    bob.session().listener.sendMsg(scoreMessage({.score = 5, .ts = bob.session().gameEndTime, .GameOver = true}));
    ann.ctx().events.matchLineSolved(3);
    runUntil([&] { return everyone(&Racer::hasResult); });
    expectWinner(bob, ann);
}

TEST_F(TwoPlayers, AtTheEndOfTheMinuteTheHigherScoreWins) {
    startRace();
    bob.game().swipe(bob.answer(0));
    runUntil([&] { return everyone(&Racer::hasResult); }, 65);
    expectWinner(bob, ann);
}

TEST_F(TwoPlayers, QuittingRecordsNothingAndHandsTheOtherTheWin) {
    startRace();
    bob.tap("btnBack");
    bob.tap("Quit");
    runUntil([&] { return ann.hasResult(); });
    EXPECT_EQ(ann.game().coins(), kAfterWin);
    EXPECT_EQ(bob.game().scene(), "Home");
    EXPECT_THAT(bob.record(), Pair(0, 0));
    EXPECT_EQ(bob.game().coins(), kAfterFee);
    EXPECT_EQ(bob.prefs().CurrentSavedTheme(), "_DESERT");
}

TEST_F(TwoPlayers, AnOpponentKilledDuringTheCountdownLosesWithoutARace) {
    for (Racer& racer : racers) racer.search();
    runUntil([&] { return ann.sees("2"); });
    bob.kill();
    ann.waitForDialog(kResultDialog);
    EXPECT_EQ(ann.game().scene(), "Home");
    ann.tap("btnBack");
    ann.game().wait(1);
    EXPECT_FALSE(ann.hasResult());
    EXPECT_THAT(ann.record(), Pair(1, 1));
    EXPECT_EQ(ann.game().coins(), kAfterWin);
}

TEST_F(TwoPlayers, AWinIsPaidOnceEvenIfTheGameIsKilledBeforeTheResultShows) {
    startRace();
    bob.kill();
    ann.waitUntil([&] { return ann.session().isGameOver; });
    ann.kill();
    ann.arriveHome();
    EXPECT_EQ(ann.game().coins(), kAfterWin);
    EXPECT_EQ(ann.prefs().CurrentSavedTheme(), "_DESERT");
    ann.restart();
    EXPECT_EQ(ann.game().coins(), kAfterWin);
}

TEST_F(TwoPlayers, MalformedMessagesAndThoseOfOthersDecideNothing) {
    startRace();
    serverOf(bob).sendPrivateChat(ann.session().GetUserName(), R"({"score":"99","GameOver":true})");
    serverOf(ann).sendPrivateChat(ann.session().GetUserName(), endMessage(kLose));
    run(0.5);
    EXPECT_FALSE(ann.session().isGameOver);
    EXPECT_EQ(opponentScore(ann), "");
}

TEST_F(TwoPlayers, ASecondWordOfTheOpponentTakesNoSecondFee) {
    for (Racer& racer : racers) racer.search();
    runUntil([&] { return ann.game().coins() == kAfterFee; });
    serverOf(ann).getLiveRoomInfo(ann.session().roomid);
    run(0.5);
    EXPECT_EQ(ann.game().coins(), kAfterFee);
}

TEST_F(TwoPlayers, APuzzleThatThisGameLacksEndsTheSearchFreeOfCharge) {
    ann.search();
    run(0.5);
    serverOf(ann).updateRoomProperties(ann.session().roomid, {{"pzid", "1000000"}});
    bob.search();
    run(0.5);
    EXPECT_EQ(bob.find<MatchSession>(), nullptr);
    EXPECT_NE(bob.game().dialog(), kSearchDialog);
    EXPECT_EQ(bob.game().coins(), kPurse);
}

TEST_F(TwoPlayers, AHostWhoCancelsAsTheOtherJoinsLeavesThemToSearchAgain) {
    ann.search();
    run(0.5);
    bob.search();
    bob.waitUntil([&] { return bob.find<MatchSession>() && !bob.session().roomid.empty(); });
    ann.tap("btnCancel");
    runUntil([&] { return bob.isRacing(); });
    EXPECT_TRUE(bob.session().isBotGame);
    EXPECT_EQ(bob.game().coins(), kAfterFee);
    EXPECT_EQ(ann.game().coins(), kPurse);
}

TEST_F(TwoPlayers, OfThreeWhoSearchAtOnceTwoMeetAndOneGetsTheBot) {
    addRacer();
    startRace();
    EXPECT_EQ(std::ranges::count_if(racers, [](Racer& racer) { return racer.session().isGameRunning; }), 2);
    EXPECT_EQ(std::ranges::count_if(racers, [](Racer& racer) { return racer.session().isBotGame; }), 1);
    for (Racer& racer : racers) EXPECT_EQ(racer.game().coins(), kAfterFee);
}

/// These keep to real time.
class RealServer : public Race {
protected:
    ServerProcess server;
    Racer& ann = addRacer(server.address());
    Racer& bob = addRacer(server.address());
};

TEST_F(RealServer, TwoFreshGuestsMeetRaceAndAgreeOnTheWinner) {
    playToAnnsWin(ann, bob);
}

TEST_F(RealServer, ItsDeathEndsTheRaceAsALossForBoth) {
    startRace();
    server.kill();
    for (Racer& racer : racers) racer.tap("btnOK");
    runUntil([&] { return everyone(&Racer::hasResult); });
    for (Racer& racer : racers) {
        racer.tap("btnBack");
        racer.waitForScene("Home");
        EXPECT_THAT(racer.record(), Pair(1, 0));
        EXPECT_EQ(racer.game().coins(), kAfterFee);
    }
}

}  // namespace
}  // namespace quorbly
