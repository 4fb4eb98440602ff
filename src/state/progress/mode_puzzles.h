// The puzzles of the daily and the 1-vs-1 mode, and how far today's has been solved.
#pragma once

namespace quorbly {

struct Context;
struct Words;

namespace CUtils {

/// Today's daily puzzle. Null only when there is no data.
const Words* Get_Puzzle_Word(Context& ctx);
/// The puzzle of the 1-vs-1 match. Null only when there is no data.
const Words* Get_Multiplayer_Puzzle_Word(Context& ctx);

/// From 0 to 1. It also brings the daily puzzle's fields of `Const` up to date.
float GetTodaysPuzzleProgress(Context& ctx);
/// Forgets the daily puzzle's revealed cells.
void ClearPuzzleRecord(Context& ctx);

}  // namespace CUtils
}  // namespace quorbly
