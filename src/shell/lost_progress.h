// What a player is told of progress that is lost: not taken by the disk as the game ends, or not read back from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorbly {

class Prefs;

/// Names what the unsaved keys hold, in the player's words; nothing when no key is unsaved.
std::optional<std::string> unsavedProgressText(const Prefs& prefs, const std::vector<std::string>& keys,
                                               const std::string& reason);

/// Tells, once each, what the damaged keys held, as the player knows it.
class DamagedProgress {
public:
    /// What to tell about the keys found damaged since the last call, with the folder that keeps the store as it was;
    /// nothing when all that they held has been told already.
    std::optional<std::string> notice(const Prefs& prefs, const std::vector<std::string>& keys,
                                      const std::string& copyName);

private:
    std::vector<int> told_;  ///< The kinds of progress told of.
};

}  // namespace quorbly
