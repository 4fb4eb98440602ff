// What makes the bot pass for a player: a name, a record that suits the player's own, and a pace.
#pragma once

#include <string>
#include <string_view>

namespace quorbly {

class Random;
struct Context;

struct BotStatistics {
    int gamesPlayed = 0;
    int gamesWon = 0;
};

/// In seconds.
struct BotPace {
    int firstWord = 0;
    int perWord = 0;

    bool operator==(const BotPace&) const = default;
};

std::string drawBotName(Context& ctx);
BotStatistics GetBotStatitics(int playersGames, Random& random);
/// `paceList` holds the seconds per word for each quarter of the player's win rate, between commas.
BotPace botPace(int gamesPlayed, int gamesWon, std::string_view paceList);

}  // namespace quorbly
