// What today shows: its word, its date as texts, and how far its puzzle is solved.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "state/content/records.h"

namespace quorbly {

struct Context;

struct DateTexts {
    std::string day;    ///< "3"
    std::string month;  ///< "Dec"
    std::string full;   ///< "December 3,2026"
};

DateTexts dateTexts(std::chrono::year_month_day date);

/// To the nearest whole number; a half goes to the even neighbour.
int percentOf(float fraction);
/// Raises `GameEvents::OnPuzzlePerChange` with the progress of today's puzzle, and answers it, from 0 to 1.
float announcePuzzleProgress(Context& ctx);

namespace CUtils {
/// Nothing when today's index is outside the list, as after an update that shortened it.
std::optional<TodaysWord> Get_Word_Of_The_Day(Context& ctx);
/// Introduces the daily puzzle, once, to a player who has played for a while without opening it.
void ShowPuzzleDialog(Context& ctx);
}  // namespace CUtils

}  // namespace quorbly
