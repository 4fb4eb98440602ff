/*
 * Turns the keys that failed to save into one message for the player. Each key belongs to one of
 * three groups, the coins, the place in the puzzles or anything else, and a group is named once
 * however many of its keys are present.
 */
#include "shell/unsaved_progress.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "state/prefs/prefs.h"

namespace quorbly {
namespace {

/// The keys that say where the player stands, and which cells of which puzzles are found.
bool holdsPlace(std::string_view key) {
    // Compared as prefixes, so "unlocked_3" matches whatever follows the underscore.
    constexpr std::array<std::string_view, 7> kPrefixes{"unlocked_",   "current_world",    "current_sub_world",
                                                        "Solved",      "Completed_World_", "level_progress",
                                                        "extra_words_"};
    return key == PrefKeys::CURRENT_LEVEL ||
           std::ranges::any_of(kPrefixes, [&](std::string_view prefix) { return key.starts_with(prefix); });
}

}  // namespace

std::optional<std::string> unsavedProgressText(const std::vector<std::string>& keys, const std::string& reason) {
    if (keys.empty()) return std::nullopt;
    std::vector<std::string_view> lost;
    if (std::ranges::find(keys, PrefKeys::CURRENCY) != keys.end()) lost.emplace_back("your coins");
    if (std::ranges::any_of(keys, holdsPlace)) lost.emplace_back("your place in the puzzles");
    if (std::ranges::any_of(keys,
                            [](const std::string& key) { return key != PrefKeys::CURRENCY && !holdsPlace(key); })) {
        // Alone this reads "your latest progress"; after the coins it gives "your coins and other
        // progress".
        lost.emplace_back(lost.empty() ? "your latest progress" : "other progress");
    }
    // Every key falls into some group, so a non-empty key list leaves at least one entry here.
    std::string list{lost.front()};
    for (std::size_t i = 1; i < lost.size(); ++i)
        list += fmt::format("{}{}", i + 1 == lost.size() ? " and " : ", ", lost[i]);
    return fmt::format("Your last progress could not be saved ({}). Not kept since the last save: {}.",
                       reason.empty() ? "the disk refuses to write" : reason, list);
}

}  // namespace quorbly
