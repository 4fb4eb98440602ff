/*
 * Turns storage keys into sentences a player understands. Keys are first reduced to at most three
 * kinds of progress by heldBy, then joined into a phrase by listed. Unsaved keys are reported in
 * full at each call, while DamagedProgress remembers the kinds it has told of and leaves them out
 * later.
 */
#include "shell/lost_progress.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "gameplay/board/word_region.h"
#include "state/prefs/prefs.h"
#include "state/progress/frontier.h"

namespace quorbly {
namespace {

// Unscoped, so the values convert to the plain ints that told_ holds and the header need not know
// these names.
enum Held { Coins, Place, Other };

/// The keys that say where the player stands, which cells of which puzzles are found and which categories are done.
bool holdsPlace(const Prefs& prefs, std::string_view key) {
    return prefs.holdsPlace(key) || CUtils::isWorldCompleteKey(key) || key == WordRegion::kLevelProgressKey;
}

/// What the keys hold, coins first.
std::vector<int> heldBy(const Prefs& prefs, const std::vector<std::string>& keys) {
    // Each kind enters once, however many keys belong to it; no keys give an empty list.
    std::vector<int> held;
    if (std::ranges::find(keys, PrefKeys::CURRENCY) != keys.end()) held.push_back(Coins);
    if (std::ranges::any_of(keys, [&](const std::string& key) { return holdsPlace(prefs, key); })) {
        held.push_back(Place);
    }
    if (std::ranges::any_of(
            keys, [&](const std::string& key) { return key != PrefKeys::CURRENCY && !holdsPlace(prefs, key); })) {
        held.push_back(Other);
    }
    return held;
}

/// The kinds in the player's words, as "a", "a and b" or "a, b and c". `rest` names the rest when it is alone.
std::string listed(const std::vector<int>& held, std::string_view rest) {
    std::string list;
    for (std::size_t i = 0; i < held.size(); ++i) {
        // The rest alone takes the caller's wording, but beside coins it reads "your coins and
        // other progress".
        const std::string_view words = held[i] == Coins   ? "your coins"
                                       : held[i] == Place ? "your place in the puzzles"
                                       : held.size() == 1 ? rest
                                                          : "other progress";
        // Three kinds give "your coins, your place in the puzzles and other progress": nothing
        // before the first, a comma before the second, "and" before the last.
        list += fmt::format("{}{}", i == 0 ? "" : i + 1 == held.size() ? " and " : ", ", words);
    }
    return list;
}

}  // namespace

std::optional<std::string> unsavedProgressText(const Prefs& prefs, const std::vector<std::string>& keys,
                                               const std::string& reason) {
    if (keys.empty()) return std::nullopt;
    return fmt::format("Your last progress could not be saved ({}). Not kept since the last save: {}.",
                       reason.empty() ? "the disk refuses to write" : reason,
                       listed(heldBy(prefs, keys), "your latest progress"));
}

std::optional<std::string> DamagedProgress::notice(const Prefs& prefs, const std::vector<std::string>& keys,
                                                   const std::string& copyName) {
    std::vector<int> lost = heldBy(prefs, keys);
    // If the place was told of earlier and coins are now damaged too, only the coins remain to be
    // told.
    std::erase_if(lost, [&](int held) { return std::ranges::find(told_, held) != told_.end(); });
    if (lost.empty()) return std::nullopt;
    told_.insert(told_.end(), lost.begin(), lost.end());
    // Picks the verb: "your coins start" and any two kinds "start", but "your place in the puzzles
    // starts".
    const bool plural = lost.size() > 1 || lost.front() == Coins;
    return fmt::format(
        "Part of your saved game could not be read: {} {} again. Your saved game as it was is kept in the game's data "
        "folder, as {}.",
        listed(lost, "some of your progress"), plural ? "start" : "starts", copyName);
}

}  // namespace quorbly
