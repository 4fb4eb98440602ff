/*
 * Selects the record of the puzzle in play, adds cells to it, and converts it to and from its
 * stored text. revealedRecord() decides whether there is a record at all, so AddDictionary() does
 * nothing where it returns none. Parsing accepts both formats, while formatting writes just the
 * index one.
 */
#include "state/progress/revealed_cells.h"

#include <algorithm>

#include "state/context.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

constexpr const char* kLastGameFlagKey = "LastGamePlayFlag";

std::string without(std::string text, std::string_view marks) {
    std::erase_if(text, [marks](char each) { return marks.find(each) != std::string_view::npos; });
    return trim(text);
}

// Empty text is refused, so an entry made only of dashes and commas does not pass for the index
// format.
bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char each) { return each >= '0' && each <= '9'; });
}

}  // namespace

std::optional<RevealedRecord> revealedRecord(Context& ctx) {
    Const& consts = ctx.consts;
    // The match is tested first, so it wins even if the daily flag is set as well.
    if (consts.MULTIPLAYER_CLICK) return std::nullopt;
    if (consts.IS_Daily_PuzzlePress)
        return RevealedRecord{consts.Solved_Daily_Puzzle_Words, ctx.prefs.Solved_DailyPuzzle_Words};
    // The result refers to the live fields in `ctx`, so a change through it is a change to them.
    if (ctx.prefs.IsLastLevel()) return RevealedRecord{consts.solvedWordsList, ctx.prefs.SolvedWords};
    return std::nullopt;
}

std::string formatRevealedCells(const RevealedCells& cells) {
    std::vector<std::string> entries;
    for (const auto& [line, indexes] : cells) entries.push_back(fmt::format("{}-{}", line, fmt::join(indexes, ",")));
    return CUtils::BuildStringFromCollection(entries, '|');
}

StoredCells parseRevealedCells(std::string_view text) {
    const std::vector<std::string> entries = CUtils::BuildArrayFromString(trim(text), '|');
    // "0-0,1" without its marks is "001", all digits, hence the index format; "CAT-CAT" leaves
    // letters.
    StoredCells stored{.indexFormat = !entries.empty() && isDigits(without(entries.front(), "-,"))};
    for (const std::string& entry : entries) {
        const std::vector<std::string> parts = split(trim(entry), "-");
        stored.entries.push_back({parts[0], parts.size() > 1 ? std::optional{parts[1]} : std::nullopt});
    }
    return stored;
}

std::optional<int> countRevealedCells(std::string_view text) {
    const StoredCells stored = parseRevealedCells(text);
    std::size_t count = 0;
    for (const auto& [line, revealed] : stored.entries) {
        // One entry without a dash voids the whole count instead of giving a partial one.
        if (!revealed) return std::nullopt;
        // "0-0,1|2-3" counts 2 + 1 = 3 indexes; "CAT-CAT|2-DO" counts 3 + 2 = 5 letters.
        count += stored.indexFormat ? CUtils::BuildListFromString(trim(*revealed), ',').size() : revealed->size();
    }
    return static_cast<int>(count);
}

void CUtils::AddDictionary(Context& ctx, int key, int value) {
    const std::optional<RevealedRecord> record = revealedRecord(ctx);
    if (!record) return;
    std::vector<int>& cells = record->cells[key];
    // A cell listed twice would be counted twice once stored. Only the cells in memory change
    // here, not the stored text.
    if (std::ranges::count(cells, value) == 0) cells.push_back(value);
}

bool CUtils::isCurrent(const Context& ctx, const std::vector<std::string>& line) {
    const Position active = ctx.prefs.active();
    // The size test must come first, as it guards the three lookups after it.
    return line.size() >= 3 && parseInt(line[0]) == active.category && parseInt(line[1]) == active.level &&
           parseInt(line[2]) == active.puzzle;
}

void CUtils::setLastGameFlag(Context& ctx, int line) {
    const Position at = ctx.prefs.unlocked();
    ctx.prefs.encrypted().setString(kLastGameFlagKey,
                                    fmt::format("{}|{}|{}|{}", at.category, at.level, at.puzzle, line));
}

bool CUtils::getLastGameFlag(const Context& ctx, int lineNo) {
    const std::vector<std::string> parts = split(ctx.prefs.encrypted().getString(kLastGameFlagKey, "0|0|0|0"), "|");
    // The flag was written from the frontier but is compared with the active position, so it
    // matches only while that same puzzle is being played.
    return isCurrent(ctx, parts) && parts.size() > 3 && parseInt(parts[3]) == lineNo;
}

}  // namespace quorbly
