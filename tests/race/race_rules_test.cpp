#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "online/bot/bot.h"
#include "online/match/match_decision.h"
#include "support/engine_fixture.h"

namespace quorbly {
namespace {

TEST(MatchMessages, KeepTheirWireFormat) {
    EXPECT_EQ(scoreMessage({.result = kWon, .score = 12, .ts = 1500.5, .GameOver = true}),
              R"({"result":"Won","score":12,"ts":1500.5,"GameOver":true})");
    EXPECT_EQ(endMessage(kLose), R"({"endResult":"Lose"})");
}

TEST(MatchMessages, MalformedOnesAreNotRead) {
    for (const char* text :
         {"", "Won", "[1]", R"({"score":"9"})", R"({"score":-1})", R"({"score":1.5})", R"({"score":99999999999})",
          R"({"ts":"now"})", R"({"GameOver":1})", R"({"endResult":7})"}) {
        EXPECT_FALSE(parseMatchMessage(text)) << text;
    }
}

TEST(MatchDecision, TheFirstRuleThatAppliesDecides) {
    const Verdict win{kWon, kWon};
    const Verdict loss{kLose, kLose};
    const struct {
        const char* what;
        Standing mine;
        const char* theirs;
        std::optional<Verdict> verdict;
    } cases[] = {
        {"decided already", {.isGameOver = true}, R"({"endResult":"Lose"})", {}},
        {"they won", {.score = 30, .finalSent = true}, R"({"endResult":"Won"})", Verdict{.record = kLose}},
        {"they lost", {.score = 0, .finalSent = true}, R"({"endResult":"Lose"})", Verdict{.record = kWon}},
        {"they claim a win before my end", {.score = 3, .finalSent = false}, R"({"endResult":"Won"})", {}},
        {"they claim a loss before my end", {.score = 3, .finalSent = false}, R"({"endResult":"Lose"})", {}},
        {"they claim a win, and my end is not known", {.score = 3}, R"({"endResult":"Won"})", {}},
        {"no points: both lose", {0}, R"({"score":0,"ts":0,"GameOver":true})", Verdict{kLose, kWon}},
        {"tie, I was first", {7, 100}, R"({"score":7,"ts":101,"GameOver":true})", win},
        {"tie, they were first", {7, 101}, R"({"score":7,"ts":100,"GameOver":true})", loss},
        {"tie in one millisecond", {7, 100.9}, R"({"score":7,"ts":100.1,"GameOver":true})", win},
        {"tie, they have no stamp", {7, 100}, R"({"score":7,"GameOver":true})", win},
        {"they have more", {7, 100}, R"({"score":8,"ts":200,"GameOver":true})", loss},
        {"their claim does not count", {9, 300}, R"({"result":"Won","score":8,"ts":200,"GameOver":true})", win},
        {"a running score", {0}, R"({"score":40,"ts":200,"GameOver":false})", {}},
        {"no race runs", {.score = 9, .isGameRunning = false}, R"({"score":8,"GameOver":true})", {}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(decideMatch(each.mine, parseMatchMessage(each.theirs).value()), each.verdict) << each.what;
    }
}

TEST(BotRules, ThePaceFollowsTheWinRateAndABadListGivesWayToTheDefault) {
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

    bot.findWord(engine.random(), 500);
    EXPECT_TRUE(bot.CheckScoreAndUpdateResult(3, 499));
    EXPECT_TRUE(bot.CheckScoreAndUpdateResult(3, 500));
    EXPECT_FALSE(bot.CheckScoreAndUpdateResult(3, 501));
    EXPECT_FALSE(bot.CheckScoreAndUpdateResult(2, 1));
    EXPECT_TRUE(bot.CheckScoreAndUpdateResult(4, 900));
}

}  // namespace
}  // namespace quorbly
