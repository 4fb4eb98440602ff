/*
 * Picks the puzzle of each mode by its stored index and works out the solved share of the daily
 * one. The share comes from the stored text of revealed cells, and the result is kept in
 * ctx.consts, where the finished flag cuts later calls short.
 */
#include "state/progress/mode_puzzles.h"

#include <algorithm>

#include "state/progress/revealed_cells.h"
#include "state/readers/puzzle_readers.h"
#include "state/text/strings.h"

namespace quorbly {
namespace CUtils {

const Words* Get_Puzzle_Word(Context& ctx) {
    const auto* puzzles = ctx.engine.find<Puzzle_Deserialize>();
    return puzzles ? puzzles->Get_Puzzle_Word_Data(0, 0, ctx.prefs.DailyPuzzleIndex()) : nullptr;
}

const Words* Get_Multiplayer_Puzzle_Word(Context& ctx) {
    const auto* puzzles = ctx.engine.find<PVP_Deserialize>();
    return puzzles ? puzzles->Get_PVP_Word_Data(0, 0, ctx.prefs.MultiplayerPuzzleIndex()) : nullptr;
}

float GetTodaysPuzzleProgress(Context& ctx) {
    Const& consts = ctx.consts;
    if (consts.IS_Daily_Puzzle_Finished) return 1;
    const Words* puzzle = Get_Puzzle_Word(ctx);
    if (!puzzle) return 0;

    consts.Word_Of_Todays_Puzzle = puzzle->s;
    const int total = puzzle->cells();
    const std::optional<int> solved = countRevealedCells(ctx.prefs.Solved_DailyPuzzle_Words());
    // A malformed record or a puzzle without cells counts as no progress, and the ratio kept in
    // `consts` stays as it was.
    if (!solved || total == 0) return 0;

    // 9 of 12 cells give 0.75. The cap holds when the record has more cells than the puzzle.
    consts.Solved_Puzzle_Ratio = std::min(1.F, static_cast<float>(*solved) / static_cast<float>(total));
    consts.IS_Daily_Puzzle_Finished = consts.Solved_Puzzle_Ratio >= 1;
    return consts.Solved_Puzzle_Ratio;
}

void ClearPuzzleRecord(Context& ctx) {
    ctx.consts.Solved_Daily_Puzzle_Words.clear();
    ctx.prefs.Solved_DailyPuzzle_Words.set("");
}

}  // namespace CUtils
}  // namespace quorbly
