// The record of a half-solved board: which cells are revealed, and the texts in which that is stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/constants/const.h"
#include "state/prefs/key.h"

namespace quorbly {

struct Context;

/// A stored record, cut into its entries. The first entry decides the format of all.
struct StoredCells {
    struct Entry {
        std::string line;                     ///< A line number, or in the older format also an answer.
        std::optional<std::string> revealed;  ///< Empty when the entry has no dash.
    };

    /// Cell indexes, as in "0-0,1|2-3". The older format has an answer's first letters instead: "CAT-CAT|2-DO".
    bool indexFormat = false;
    std::vector<Entry> entries;
};

/// A puzzle's revealed cells: in memory, and as they are stored.
struct RevealedRecord {
    RevealedCells& cells;
    Key<std::string>& stored;
};

/// That of the puzzle in play. Only the daily puzzle and the frontier have one; a replay or a match has none.
std::optional<RevealedRecord> revealedRecord(Context& ctx);

/// In the index format.
std::string formatRevealedCells(const RevealedCells& cells);
StoredCells parseRevealedCells(std::string_view text);
/// How many cells a stored record of either format holds. Nothing for a malformed one.
std::optional<int> countRevealedCells(std::string_view text);

namespace CUtils {

/// Records cell `value` of line `key`, when the puzzle in play has a record.
void AddDictionary(Context& ctx, int key, int value);

/// Whether the first three texts are the numbers of the active position.
bool isCurrent(const Context& ctx, const std::vector<std::string>& line);
/// Notes the line of the frontier puzzle that last paid a coin.
void setLastGameFlag(Context& ctx, int line);
bool getLastGameFlag(const Context& ctx, int lineNo);

}  // namespace CUtils
}  // namespace quorbly
