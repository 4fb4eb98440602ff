/*
 * Turns today's date, word index and puzzle progress into what the screens show. The helpers keep
 * no state of their own and work on the context they are given.
 */
#include "features/daily_puzzle/today.h"

#include <array>
#include <cmath>

#include "framework/dialogs/dialog_controller.h"
#include "state/progress/mode_puzzles.h"
#include "state/readers/feature_readers.h"

namespace quorbly {

DateTexts dateTexts(std::chrono::year_month_day date) {
    constexpr auto kMonths =
        std::to_array<std::string_view>({"January", "February", "March", "April", "May", "June", "July", "August",
                                         "September", "October", "November", "December"});
    constexpr int kAbbreviationLength = 3;
    // Months count from 1 and the array from 0: December, 12, reads index 11. A month of 0 would
    // wrap around and make at() throw.
    const std::string_view month = kMonths.at(unsigned{date.month()} - 1);
    const unsigned day{date.day()};
    return {.day = std::to_string(day),
            .month = std::string{month.substr(0, kAbbreviationLength)},
            .full = fmt::format("{} {},{:04}", month, day, int{date.year()})};
}

int percentOf(float fraction) {
    // 0.125 gives 12.5 and so 12, while 0.375 gives 37.5 and so 38.
    return static_cast<int>(std::nearbyint(fraction * 100));
}

float announcePuzzleProgress(Context& ctx) {
    const float progress = CUtils::GetTodaysPuzzleProgress(ctx);
    ctx.events.OnPuzzlePerChange(percentOf(progress));
    return progress;
}

std::optional<TodaysWord> CUtils::Get_Word_Of_The_Day(Context& ctx) {
    const auto& words = ctx.engine.instance<TodaysWord_Deserialize>();
    const int index = ctx.prefs.DailyDictionaryIndex();
    if (index < 0 || index >= words.Total_DictionaryWord()) return std::nullopt;
    return words.GetTodaysWord(index);
}

void CUtils::ShowPuzzleDialog(Context& ctx) {
    // A session count equal to the threshold is still too early. The flag is set before the dialog
    // opens, so later calls stop here.
    if (ctx.prefs.IsPuzzleIntroduced() || ctx.consts.GameSession <= Const::DailyPuzzle_AppearOn) return;
    ctx.prefs.IsPuzzleIntroduced.set(true);
    showDialog(ctx, DialogType::DailyPuzzle);
}

}  // namespace quorbly
