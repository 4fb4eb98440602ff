// What a player is told when the game ends with progress that the disk did not take.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorbly {

/// Names what the unsaved keys hold, in the player's words; nothing when no key is unsaved.
std::optional<std::string> unsavedProgressText(const std::vector<std::string>& keys, const std::string& reason);

}  // namespace quorbly
