// Turns the text of a content file into its records. A parser never throws: it answers nothing when the text is not
// such a file, or holds nothing that the game could use.
#pragma once

#include <optional>
#include <string_view>

#include "state/content/game_config.h"
#include "state/content/records.h"

namespace quorbly {

/// Every category has a level, every level a puzzle, and every puzzle letters and an answer.
std::optional<GameRoot> parsePuzzles(std::string_view text);
/// Every category has the levels that it counts, and every level a puzzle.
std::optional<Game_Skeleton> parseSkeleton(std::string_view text);
std::optional<GameConfig> parseGameConfig(std::string_view text);
std::optional<MissionRoot> parseMissions(std::string_view text);
std::optional<Dictionary_Root> parseDictionary(std::string_view text);
std::optional<ShopRoot> parseShop(std::string_view text);
std::optional<VersionJson> parseVersion(std::string_view text);
std::optional<MainGameConfig> parseMainConfig(std::string_view text);

}  // namespace quorbly
