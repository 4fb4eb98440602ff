/*
 * Derives the bot's identity and speed from the player's own record. The name comes from a
 * built-in list, the statistics from a bracket of the games played, and the pace from the quarter
 * in which the win rate falls. Unusable lists fall back to constants.
 */
#include "online/bot/bot_rules.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "state/context.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

struct Range {
    int from;
    int below;
};

// The brackets must stay in ascending order for the binary search. In each row the wins end at or
// below the lowest number of games played, so a bot cannot have won more than it played.
struct Bracket {
    int playersGamesUpTo;
    Range played;
    Range won;
};

constexpr auto kBrackets = std::to_array<Bracket>({
    {20, {15, 20}, {0, 14}},
    {50, {35, 50}, {1, 34}},
    {100, {80, 100}, {30, 79}},
    {200, {180, 200}, {120, 170}},
    {300, {280, 300}, {200, 220}},
    {400, {380, 400}, {250, 330}},
    {500, {450, 500}, {300, 420}},
    {600, {510, 600}, {350, 450}},
    {700, {610, 700}, {400, 500}},
    {1000, {710, 1000}, {600, 680}},
});

using Paces = std::array<int, 4>;
constexpr Paces kDefaultPaces{12, 10, 8, 6};
constexpr int kNewcomersPace = 12;
constexpr const char* kFallbackName = "Alex";

Paces parsePaces(std::string_view list) {
    std::vector<int> values;
    for (const std::string& item : split(list, ",")) values.push_back(parseInt(item).value_or(0));
    Paces paces = kDefaultPaces;
    // An item that is no number has become 0, so "12,10,x,6" gives the defaults as a whole. The
    // size test comes first because min needs a non-empty list.
    if (values.size() >= paces.size() && std::ranges::min(values) > 0) {
        std::copy_n(values.begin(), paces.size(), paces.begin());
    }
    return paces;
}

/// From 0 to 3. A rate on a boundary belongs to the lower quarter.
int quarterOfWinRate(long long played, long long won) {
    // Multiplying avoids rounding: 5 wins in 10 games pass 20 > 10 but not 20 > 20, which gives
    // quarter 1.
    int quarter = 0;
    while (quarter < 3 && won * 4 > played * (quarter + 1)) ++quarter;
    return quarter;
}

}  // namespace

std::string drawBotName(Context& ctx) {
    const std::string text = ctx.content.builtInText(CommonConst::MULTIPLAYER_BOT_NAMES_JSON).value_or("");
    // Without exceptions, bad text parses to a discarded value, which is no array and so leads to
    // the fallback name.
    const auto names = nlohmann::json::parse(text, nullptr, false);
    if (!names.is_array() || names.size() < 2) return kFallbackName;
    // The draw leaves out the first entry, hence the minimum of two.
    const auto& name = names[ctx.random.range(1, static_cast<int>(names.size()))];
    return name.is_string() ? name.get<std::string>() : kFallbackName;
}

BotStatistics GetBotStatitics(int playersGames, Random& random) {
    // Finds the first limit not below the count: 20 games fall in the first row, 21 in the second,
    // and above 1000 the statistics stay zero.
    const auto* bracket = std::ranges::lower_bound(kBrackets, playersGames, {}, &Bracket::playersGamesUpTo);
    if (bracket == kBrackets.end()) return {};
    return {random.range(bracket->played.from, bracket->played.below),
            random.range(bracket->won.from, bracket->won.below)};
}

BotPace botPace(int gamesPlayed, int gamesWon, std::string_view paceList) {
    const int rate = gamesPlayed > 0 ? parsePaces(paceList)[quarterOfWinRate(gamesPlayed, gamesWon)] : kNewcomersPace;
    return {.firstWord = (Const::MULTIPLAYER_TOTAL_GAME_TIME - 1) / rate + 1, .perWord = rate};
}

}  // namespace quorbly
