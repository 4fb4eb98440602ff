#include <atomic>
#include <thread>

#include "backend/loopback_socket.h"
#include "online/screens/match_header.h"
#include "platform/engine/core/files.h"
#include "platform/services/hosted/hosted_services.h"
#include "platform/services/transport/in_process.h"
#include "platform/services/wire/routes.h"
#include "race/racer.h"
#include "support/raw_room_client.h"
#include "support/server_process.h"

namespace quorbly {
namespace {

using testing::Pair;
using Json = nlohmann::json;

/// How long a game may stop playing before it has left the race.
constexpr double kAllowance = wire::kRecoveryAllowance.count();
constexpr const char* kNoteDialog = "Note";
constexpr const char* kScoreClaimed = "999";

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
        EXPECT_TRUE(ann.sees(ann.session().GetUserName()));
        EXPECT_TRUE(ann.sees(bob.session().GetUserName()));
        EXPECT_TRUE(bob.sees(ann.session().GetUserName()));

        ann.game().swipe(ann.answer(0));
        bob.game().swipe(bob.answer(1));
        runUntil([&] { return !opponentScore(ann).empty() && !opponentScore(bob).empty(); });
        EXPECT_EQ(opponentScore(bob), std::to_string(ann.answer(0).size()));
        EXPECT_EQ(opponentScore(ann), std::to_string(bob.answer(1).size()));

        ann.solvePuzzle();
        runUntil([&] { return everyone(&Racer::hasResult); });
        expectWinner(ann, bob);
        EXPECT_TRUE(ann.sees(ann.session().GetUserName()));
        EXPECT_TRUE(bob.sees(bob.session().GetUserName()));
    }

    /// Bob's game stops five seconds into the race and stays stopped: Ann, who stays, wins a race without points, and
    /// Bob hears so on his return.
    void pauseBobMidRace(Racer& ann, Racer& bob) {
        startRace();
        const std::string bobsName = bob.session().GetUserName();
        run(5);
        bob.game().setPaused(true);
        runUntil([&] { return ann.hasResult(); }, kAllowance + 15);
        EXPECT_THAT(ann.record(), Pair(1, 1));
        EXPECT_EQ(ann.game().coins(), kAfterWin);

        bob.game().setPaused(false);
        runUntil([&] { return bob.hasResult(); }, 15);
        expectWinner(ann, bob);
        // The connection is gone, and the name on the result stays the one that Ann saw, as in the header below it.
        EXPECT_EQ(std::ranges::count(bob.game().texts(), bobsName), 2);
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
    EXPECT_TRUE(bob.sees("Score : 0"));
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
    // Once Bob's allowance is over, he has gone without points.
    runUntil([&] { return ann.hasResult(); }, kAllowance + 15);
    ann.tap("btnBack");
    ann.game().wait(1);
    EXPECT_FALSE(ann.hasResult());
    EXPECT_THAT(ann.record(), Pair(1, 1));
    EXPECT_EQ(ann.game().coins(), kAfterWin);
}

TEST_F(TwoPlayers, AWinIsPaidOnceEvenIfTheGameIsKilledBeforeTheResultShows) {
    startRace();
    bob.kill();
    runUntil([&] { return ann.session().isGameOver; }, kAllowance + 15);
    ann.kill();
    ann.arriveHome();
    EXPECT_EQ(ann.game().coins(), kAfterWin);
    EXPECT_EQ(ann.prefs().CurrentSavedTheme(), "_DESERT");
    ann.restart();
    EXPECT_EQ(ann.game().coins(), kAfterWin);
}

// The server keeps the result for the device until its game says that it has heard it.
TEST_F(TwoPlayers, AGameKilledWithTheLeadHearsItsWinAtItsNextStartAndIsPaidOnce) {
    startRace();
    bob.game().swipe(bob.answer(0));
    runUntil([&] { return !opponentScore(ann).empty(); });
    bob.kill();
    runUntil([&] { return ann.hasResult(); }, 75);
    EXPECT_THAT(ann.record(), Pair(1, 0));

    bob.arriveHome();
    runUntil([&] { return bob.record().first == 1; }, 5);
    expectWinner(bob, ann);
    bob.restart();
    bob.arriveHome();
    run(2);
    expectWinner(bob, ann);
}

TEST_F(TwoPlayers, MalformedMessagesAndThoseOfOthersDecideNothing) {
    startRace();
    serverOf(bob).sendPrivateChat(ann.session().GetUserName(), R"({"score":"99","GameOver":true})");
    serverOf(ann).sendPrivateChat(ann.session().GetUserName(), endMessage(kLose));
    // The board does not hold that many cells, and nobody can have won a race that this side has not finished.
    serverOf(bob).sendPrivateChat(ann.session().GetUserName(),
                                  scoreMessage({.result = kWon, .score = 999, .ts = 1, .GameOver = true}));
    serverOf(bob).sendPrivateChat(ann.session().GetUserName(), endMessage(kWon));
    run(0.5);
    EXPECT_FALSE(ann.session().isGameOver);
    EXPECT_EQ(opponentScore(ann), "");

    ann.game().swipe(ann.answer(0));
    bob.solvePuzzle();
    runUntil([&] { return everyone(&Racer::hasResult); });
    expectWinner(bob, ann);
}

TEST_F(TwoPlayers, ASecondWordOfTheOpponentTakesNoSecondFee) {
    for (Racer& racer : racers) racer.search();
    runUntil([&] { return ann.game().coins() == kAfterFee; });
    serverOf(ann).getLiveRoomInfo(ann.session().roomid);
    run(0.5);
    EXPECT_EQ(ann.game().coins(), kAfterFee);
    EXPECT_EQ(ann.timesSent({"pvp_played", "multiplayer", "pvp"}), 2);
}

TEST_F(TwoPlayers, ARoomWithAPuzzleThisGameLacksIsPassedOverFreeOfCharge) {
    ann.search();
    run(0.5);
    serverOf(ann).updateRoomProperties(ann.session().roomid, {{"pzid", "1000000"}});
    run(0.5);
    bob.search();
    run(1);
    ASSERT_NE(bob.find<MatchSession>(), nullptr);
    EXPECT_EQ(bob.game().dialog(), kSearchDialog);
    EXPECT_NE(bob.session().roomid, ann.session().roomid);
    EXPECT_EQ(bob.game().coins(), kPurse);

    Racer& carl = addRacer();
    carl.search();
    runUntil([&] { return carl.isRacing() && bob.isRacing(); });
    EXPECT_TRUE(carl.session().isGameRunning);
    EXPECT_EQ(carl.session().roomid, bob.session().roomid);
    EXPECT_EQ(carl.game().coins(), kAfterFee);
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

TEST_F(TwoPlayers, AnOpponentWhoseGameStopsPastTheAllowanceHasLeftTheRace) {
    pauseBobMidRace(ann, bob);
}

TEST_F(TwoPlayers, ALeaderWhoseGameStopsAsTheMinuteEndsKeepsItsLeadAndBothHearIt) {
    startRace();
    bob.game().swipe(bob.answer(0));
    run(50);
    ASSERT_GT(bob.session().score, 0);
    // Bob's final message never leaves, but the score that the server relayed stands.
    bob.game().setPaused(true);
    runUntil([&] { return ann.hasResult(); }, kAllowance + 15);
    bob.game().setPaused(false);
    runUntil([&] { return bob.hasResult(); }, 15);
    expectWinner(bob, ann);
}

// The one who stays plays its whole minute, and may still catch up with the one who has gone.
TEST_F(TwoPlayers, ALeaderWhoseGameStopsForGoodMidRaceLeavesTheOtherItsWholeMinute) {
    startRace();
    ann.game().swipe(ann.answer(0));
    run(20);
    ann.game().setPaused(true);
    run(kAllowance + 20);
    EXPECT_FALSE(bob.hasResult()) << "the race ended with time left on the board that stayed";
    bob.game().swipe(bob.answer(1));
    bob.game().swipe(bob.answer(2));
    runUntil([&] { return bob.hasResult(); }, 30);
    ann.game().setPaused(false);
    runUntil([&] { return ann.hasResult(); }, 15);
    expectWinner(bob, ann);
}

TEST_F(TwoPlayers, ASearchUnderAnotherDevicesNameEndsInTheBotRace) {
    bob.search();
    bob.waitUntil([&] { return bob.find<MatchSession>() && serverOf(bob).connected(); });
    ann.prefs().Multiplayer_DB_Fake_User_ID.set(serverOf(bob).userName());
    ann.search();
    runUntil([&] { return ann.isRacing(); }, 20);
    EXPECT_TRUE(ann.session().isBotGame);
    EXPECT_NE(ann.prefs().Multiplayer_Opponent_Name(), serverOf(bob).userName());
}

// The bot's wait that a refused search starts ends the search only if the refusal lasts: once a try gets through, the
// wait starts again from the room, and a joiner who comes within it still meets the host.
TEST_F(TwoPlayers, ASearchThatALaterTryLetsInWaitsTheWholeBotWaitFromItsRoom) {
    const UtcTime pressed = ann.ctx().clock.utc();
    ann.ctx().services.encryptedStore.setString(std::string("device_credential@") + kEmbeddedAddress,
                                                std::string(64, 'a'));
    ann.search();
    runUntil([&] { return ann.find<MatchSession>() && !ann.session().roomid.empty(); });
    const UtcTime roomMade = ann.ctx().clock.utc();
    ASSERT_GE(roomMade - pressed, std::chrono::seconds(1));

    runUntil([&] { return ann.session().isBotGame; }, 20);
    const auto wait = std::chrono::duration<double>(ann.prefs().Multi_Bot_wait_Time());
    EXPECT_GE(ann.ctx().clock.utc() - roomMade, wait);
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

TEST_F(RealServer, AnOpponentWhoseGameStopsPastTheAllowanceHasLeftTheRace) {
    pauseBobMidRace(ann, bob);
}

// The game tells the server that it plays by its own steady time, which a change of the device's clock leaves alone.
TEST_F(RealServer, AGamesClockSetBackMidRaceChangesNothingAboutTheRace) {
    startRace();
    run(2);
    ann.game().clock().advance(-std::chrono::seconds(15));
    // Longer than the server lets a seated player be silent.
    run(kAllowance + 5);
    ann.solvePuzzle();
    runUntil([&] { return everyone(&Racer::hasResult); });
    expectWinner(ann, bob);
}

TEST_F(RealServer, APlayerWhomNobodyJoinsRacesTheBot) {
    ann.search();
    runUntil([&] { return ann.isRacing(); });
    EXPECT_TRUE(ann.session().isBotGame);
    ann.solvePuzzle();
    runUntil([&] { return ann.hasResult(); });
    EXPECT_THAT(ann.record(), Pair(1, 1));
    EXPECT_EQ(ann.game().coins(), kAfterWin);
}

/// A player of a few lines of its own, who connects as it likes and says what it likes.
class Stranger : public RealServer {
protected:
    Stranger() {
        Reply<HttpResponse> reply;
        ann.ctx().services.hosted.http().send({.method = "POST", .url = server.address() + wire::kDevicesPath},
                                              reply.callback());
        runUntil([&] { return reply.arrived(); });
        credential = Json::parse(reply->body).at("credential");
    }

    Json connect(const std::string& name) { return stranger.connect(credential, name); }
    std::string host(const Json& properties) { return stranger.host(properties); }
    /// Runs the games until the condition holds, while the stranger keeps its connection busy.
    void runWithStrangerUntil(const std::function<bool()>& condition, double limit = 30) {
        runUntil(
            [&] {
                stranger.showSignsOfLife();
                return condition();
            },
            limit);
    }

    /// A room that any game can race in.
    static Json raceProperties() { return {{"p1tg", "0"}, {"p1gw", "0"}, {"pzid", "3"}}; }

    /// Ann races the stranger, who sits in its room and never says a word about the race.
    void raceTheSilentHost() {
        ASSERT_EQ(connect("")["result"], 0);
        host(raceProperties());
        ann.search();
        runWithStrangerUntil([&] { return ann.isRacing(); });
    }

    /// The next message of that kind; null when the connection ends first.
    Json nextOf(const char* op) {
        for (std::optional<Json> message = stranger.next(); message; message = stranger.next()) {
            if ((*message)["op"] == op) return *message;
        }
        return nullptr;
    }

    /// Ann has won, and the server has told the stranger so.
    void expectAnnWonAndTheServerSaidSo() {
        EXPECT_THAT(ann.record(), Pair(1, 1));
        EXPECT_EQ(ann.game().coins(), kAfterWin);
        const Json result = nextOf("raceResult");
        EXPECT_EQ(result["outcome"], "Lose");
        EXPECT_EQ(result["winner"], ann.session().GetUserName());
    }

    RawRoomClient stranger{server.address()};
    std::string credential;
};

// The server waits for the final message that never comes only as long as a lost game may take to come back, and an
// end message that claims the race decides nothing.
TEST_F(Stranger, APlayerWhoFillsTheBoardWinsThoughTheOpponentNeverAnswersAndClaimsTheWin) {
    // Silent while Ann fills her board, the stranger asks for the longest allowance so as to hear its result.
    ASSERT_EQ(
        stranger.ask({{"op", "connect"}, {"user", ""}, {"credential", credential}, {"recoverySeconds", 60}})["result"],
        0);
    host(raceProperties());
    ann.search();
    runWithStrangerUntil([&] { return ann.isRacing(); });
    ann.solvePuzzle();
    // The listener's trail holds every message that it sent.
    runWithStrangerUntil(
        [&] { return ann.session().listener.getDebug().find(R"("GameOver":true)") != std::string::npos; });
    bool finalSent = false;
    while (!finalSent) {
        const Json chat = nextOf("chatReceived");
        if (chat.is_null()) break;
        finalSent = Json::parse(chat.value("text", "{}")).value("GameOver", false);
    }
    ASSERT_TRUE(finalSent);
    stranger.send({{"op", "chat"}, {"to", ann.session().GetUserName()}, {"text", endMessage(kWon)}});
    runWithStrangerUntil([&] { return ann.hasResult() && ann.game().coins() == kAfterWin; }, kAllowance + 10);
    expectAnnWonAndTheServerSaidSo();
    EXPECT_TRUE(ann.sees("YOU WON"));
}

// Each failed join sends the searcher to connect again, and no new connection may start the bot's wait anew.
TEST_F(Stranger, AHostWhoDeletesItsRoomWheneverSomeoneComesKeepsNobodyFromARace) {
    ASSERT_EQ(connect("")["result"], 0);
    std::string room = host(raceProperties());
    std::atomic<int> deleted = 0;
    std::jthread deleter([&] {
        for (std::optional<Json> message = stranger.next(); message; message = stranger.next()) {
            if ((*message)["op"] != "propertiesChanged") continue;
            stranger.ask({{"op", "delete"}, {"id", room}});
            ++deleted;
            room = host(raceProperties());
        }
    });
    ann.search();
    runUntil([&] { return ann.isRacing(); }, 15);
    EXPECT_GT(deleted, 0);
    // Its connection ends with the server, and the host's thread with that.
    server.kill();
}

TEST_F(Stranger, CannotConnectUnderAPlayersNameWhileThePlayerIsAwayAndThePlayerStillRaces) {
    const std::string name = "Guest_a11ce00001";
    ann.prefs().Multiplayer_DB_Fake_User_ID.set(name);
    ann.search();
    ann.waitUntil([&] { return ann.find<MatchSession>() && serverOf(ann).connected(); });
    ann.tap("btnCancel");
    run(0.5);

    EXPECT_NE(connect(name)["result"], 0);
    startRace();
    EXPECT_TRUE(ann.session().isGameRunning);
    EXPECT_EQ(bob.prefs().Multiplayer_Opponent_Name(), name);
}

TEST_F(Stranger, ARoomWithAPuzzleThatNoGameHasIsPassedOverAndTheSearchersStillMeet) {
    const std::string me = connect("")["user"];
    const std::string id = host({{"p1tg", "0"}, {"p1gw", "0"}, {"pzid", "1000000"}});
    for (Racer& racer : racers) racer.search();
    runWithStrangerUntil([&] { return everyone(&Racer::isRacing); });
    EXPECT_TRUE(ann.session().isGameRunning && bob.session().isGameRunning);
    EXPECT_EQ(ann.session().roomid, bob.session().roomid);
    // The stranger sat in its room all along, so each search was offered it and passed it over.
    EXPECT_NE(ann.session().roomid, id);
    EXPECT_EQ(stranger.ask({{"op", "info"}, {"id", id}})["room"]["users"], Json::array({me}));
}

TEST_F(Stranger, AClaimOfMoreCellsThanTheBoardHoldsIsIgnored) {
    const std::string me = connect("")["user"];
    host({{"p1tg", "3"}, {"p1gw", "1"}, {"pzid", "2"}});
    ann.search();
    runWithStrangerUntil([&] { return ann.isRacing(); });
    const std::string annName = ann.session().GetUserName();
    auto say = [&](const std::string& text) { stranger.send({{"op", "chat"}, {"to", annName}, {"text", text}}); };
    say(R"({"result":"Won","score":999,"ts":1,"GameOver":true})");
    say(R"({"endResult":"Won"})");
    run(1);
    EXPECT_FALSE(ann.session().isGameOver);
    EXPECT_EQ(opponentScore(ann), "");

    ann.game().swipe(ann.answer(0));
    runWithStrangerUntil([&] { return ann.session().score > 0; });
    say(R"({"result":"","score":1,"ts":1,"GameOver":true})");
    // The server waits for Ann's final message to the end of her minute.
    runWithStrangerUntil([&] { return ann.hasResult(); }, 75);
    EXPECT_EQ(ann.prefs().Multiplayer_Opponent_Name(), me);
    EXPECT_THAT(ann.record(), Pair(1, 1));
    EXPECT_EQ(ann.game().coins(), kAfterWin);
}

TEST_F(RealServer, AStopInMidRaceLetsTheRaceEndByItsRulesAnswersWhatItHasReadAndThenEnds) {
    startRace();
    // A download that the server has read and is still sending when the signal comes.
    const LoopbackSocket download(server.address());
    download.write(fmt::format("GET {}game_data.json HTTP/1.1\r\nHost: test\r\n\r\n", wire::kContentPath));
    ann.game().swipe(ann.answer(0));
    run(0.5);
    server.signal(SIGTERM);

    // A newcomer is turned away, and races the bot.
    Racer& cat = addRacer(server.address());
    cat.search();
    runUntil([&] { return cat.find<MatchSession>() && cat.session().isBotGame; }, 15);

    bob.game().swipe(bob.answer(1));
    ann.solvePuzzle();
    runUntil([&] { return ann.hasResult() && bob.hasResult(); });
    expectWinner(ann, bob);
    run(2);
    EXPECT_EQ(server.endedCleanly(), std::nullopt) << "the winner and the loser still sit in their room";

    for (Racer* racer : {&ann, &bob}) racer->tap("btnBack");
    runUntil([&] { return ann.game().scene() == "Home" && bob.game().scene() == "Home"; });
    const std::string answer = download.readToEnd().value_or("");
    EXPECT_TRUE(answer.ends_with(*readFile(assetFolder() / "GameData/game_data.json")));
    runUntil([&] { return server.endedCleanly().has_value(); }, 5);
    EXPECT_EQ(server.endedCleanly(), true);
    EXPECT_THAT(ann.record(), Pair(1, 1));
    EXPECT_EQ(ann.game().coins(), kAfterWin);
}

// Nobody can tell the result of a race whose server has gone, so neither game records one until it reaches a server.
TEST_F(RealServer, ItsDeathLeavesBothGamesWaitingForTheResultAndTellingThePlayer) {
    startRace();
    server.kill();
    runUntil([&] { return std::ranges::all_of(racers, [](Racer& racer) { return racer.sees("Connection Lost"); }); },
             kAllowance + 5);
    for (Racer& racer : racers) {
        EXPECT_THAT(racer.record(), Pair(0, 0));
        EXPECT_EQ(racer.game().coins(), kAfterFee);
    }
}

}  // namespace
}  // namespace quorbly
