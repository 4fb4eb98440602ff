/*
 * Checks the rules that decide a race as plain inputs and expected answers: the text of the
 * messages, the referee's ruling, and the bot's pace, record and tie-break. Only the last test
 * creates a bot, and it needs an engine for that. Tables put each row's label or inputs into the
 * failure message, since their rows share one assertion.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/rooms/race_referee.h"
#include "online/bot/bot.h"
#include "online/match/match_messages.h"
#include "support/engine_fixture.h"

namespace quorbly {
namespace {

TEST(MatchMessages, KeepTheirWireFormat) {
    EXPECT_EQ(scoreMessage({.result = kWon, .score = 12, .ts = 1500.5, .GameOver = true}),
              R"({"result":"Won","score":12,"ts":1500.5,"GameOver":true})");
    EXPECT_EQ(endMessage(kLose), R"({"endResult":"Lose"})");
}

// One bad field spoils a message: a wrong type, a negative or fractional score, or one beyond a
// 32-bit integer is turned down even where the JSON itself is valid.
TEST(MatchMessages, MalformedOnesAreNotRead) {
    for (const char* text :
         {"", "Won", "[1]", R"({"score":"9"})", R"({"score":-1})", R"({"score":1.5})", R"({"score":99999999999})",
          R"({"ts":"now"})", R"({"GameOver":1})", R"({"endResult":7})"}) {
        EXPECT_FALSE(parseMatchMessage(text)) << text;
    }
}

TEST(RaceReferee, JudgesByTheLastScoresThatItRelayedAndItsOwnStamps) {
    using enum backend::Ruling;
    using Stamp = backend::Instant;
    const Stamp early{std::chrono::seconds(10)};
    const Stamp late{std::chrono::seconds(11)};
    auto finished = [](int score, Stamp at) {
        return backend::RacerStanding{.score = score, .scoredAt = at, .finished = true};
    };
    auto playing = [](int score, Stamp at) { return backend::RacerStanding{.score = score, .scoredAt = at}; };
    auto gone = [](int score, Stamp at) {
        return backend::RacerStanding{.score = score, .scoredAt = at, .gone = true};
    };
    // No time is given, since a forfeit loses before scores or times count: 9 points lose to none.
    auto walkedOut = [](int score) { return backend::RacerStanding{.score = score, .forfeited = true}; };
    // The first racer is the host. One who has gone can no longer score, so their 3 points lose at
    // once to 6, or to an equal 3 scored earlier, while their 6 against 3 stays undecided because
    // the other may still catch up.
    const struct {
        const char* what;
        backend::RacerStanding first;
        backend::RacerStanding second;
        bool overtime;
        backend::Ruling ruling;
    } cases[] = {
        {"both finished, more points win", finished(6, late), finished(3, early), false, FirstWins},
        {"a tie goes to the earlier scorer", finished(6, late), finished(6, early), false, SecondWins},
        {"a dead heat goes to the host", finished(6, early), finished(6, early), false, FirstWins},
        {"no points: both lose", finished(0, {}), finished(0, {}), false, NobodyWins},
        {"one final waits for the other", finished(6, early), playing(3, early), false, Undecided},
        {"until overtime, when the last scores stand", finished(3, early), playing(6, late), true, SecondWins},
        {"one who has gone keeps its score", gone(6, early), finished(3, early), false, FirstWins},
        {"and the race waits for one who may still catch up", gone(6, early), playing(3, early), false, Undecided},
        {"but not for one who leads already", gone(3, early), playing(6, late), false, SecondWins},
        {"nor for one who got there first", gone(3, late), playing(3, early), false, SecondWins},
        {"one who stays wins a race without points", gone(0, {}), playing(0, {}), false, SecondWins},
        {"so does one who finishes with none", finished(0, {}), gone(0, {}), false, FirstWins},
        {"both gone without points: both lose", gone(0, {}), gone(0, {}), false, NobodyWins},
        {"walking out loses, whatever the score", walkedOut(9), playing(0, {}), false, SecondWins},
        {"even to one who has finished", finished(0, {}), walkedOut(9), false, FirstWins},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(backend::judge(each.first, each.second, each.overtime), each.ruling) << each.what;
    }
}

TEST(BotRules, ThePaceFollowsTheWinRateAndABadListGivesWayToTheDefault) {
    // The win rate picks the list's entry: the first up to 25%, the second up to 50%, the third up
    // to 75%, then the fourth. In each row the pace's first number is 60 divided by its second,
    // rounded, so 7 gives 8.57 and then 9. A list that is short, empty or holds x or 0 gives way
    // to a default whose fourth entry is 6.
    const struct {
        int played;
        int won;
        const char* list;
        BotPace pace;
    } cases[] = {
        {0, 0, "1,2,3,4", {5, 12}},   {4, 1, "12,10,8,6", {5, 12}}, {100, 26, "12,10,8,6", {6, 10}},
        {4, 2, "12,10,8,6", {6, 10}}, {4, 3, "12,10,8,6", {8, 8}},  {4, 4, "12,10,8,6", {10, 6}},
        {4, 4, "9,9,9,7", {9, 7}},    {4, 4, "9,9,9", {10, 6}},     {4, 4, "9,x,9,9", {10, 6}},
        {4, 4, "9,9,9,0", {10, 6}},   {4, 4, "", {10, 6}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(botPace(each.played, each.won, each.list), each.pace)
            << each.won << " of " << each.played << each.list;
    }
}

TEST(BotRules, ItsRecordSuitsThePlayersExperience) {
    using testing::AllOf, testing::Ge, testing::Lt;
    // The seed is fixed, so the 100 draws are the same in every run. The inputs sit on the edges
    // of the ranges: 20 and 21 fall on either side of one, and 1001 is past the last, where no
    // games are reported.
    Random random(1);
    for (int draw = 0; draw < 100; ++draw) {
        EXPECT_THAT(GetBotStatitics(20, random).gamesPlayed, AllOf(Ge(15), Lt(20)));
        EXPECT_THAT(GetBotStatitics(21, random).gamesPlayed, AllOf(Ge(35), Lt(50)));
        EXPECT_THAT(GetBotStatitics(1000, random).gamesWon, AllOf(Ge(600), Lt(680)));
    }
    EXPECT_EQ(GetBotStatitics(1001, random).gamesPlayed, 0);
}

struct BotTest : testing::Test, EngineFixture {
    BotTest() : EngineFixture({}) {}
};

TEST_F(BotTest, EqualScoresGoToWhoeverGotThereFirstAndADeadHeatToThePlayer) {
    Bot bot;
    bot.CreateBot(engine.instance<Component>(), {"CUP", "CUPS"}, {1, 1}, [] {});
    EXPECT_TRUE(bot.CheckScoreAndUpdateResult(0, 0));

    // The bot now has 3 points, reached at 500. An equal 3 wins for the player at 499 or 500 but
    // not at 501, and 4 points win even at 900.
    bot.findWord(engine.random(), 500);
    EXPECT_TRUE(bot.CheckScoreAndUpdateResult(3, 499));
    EXPECT_TRUE(bot.CheckScoreAndUpdateResult(3, 500));
    EXPECT_FALSE(bot.CheckScoreAndUpdateResult(3, 501));
    EXPECT_FALSE(bot.CheckScoreAndUpdateResult(2, 1));
    EXPECT_TRUE(bot.CheckScoreAndUpdateResult(4, 900));
}

}  // namespace
}  // namespace quorbly
