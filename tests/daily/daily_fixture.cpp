/*
 * Implements the steps that the daily tests share. Time moves in two ways: comeBackAt sets
 * options.now between quitting and arriving, so a new start sees it, while stayAwayFor advances
 * the clock of a game that stays in memory.
 */
#include "daily_fixture.h"

#include "framework/dialogs/dialog_controller.h"
#include "state/progress/mode_puzzles.h"

namespace quorbly {

void DailyTest::firstVisit() {
    hasReached({1, 0, 0});
    setCoins(kCoins);
    arriveHome();
}

void DailyTest::comeBackAt(LocalTime time) {
    quit();
    options.now = time;
    arriveHome();
}

void DailyTest::stayAwayFor(std::chrono::seconds time) {
    game().setPaused(true);
    game().clock().advance(time);
    game().setPaused(false);
    game().frames(1);
}

void DailyTest::interrupt(Interruption how) {
    using enum Interruption;
    if (how == Replaced) showDialog(ctx(), DialogType::RateUs, DialogShow::REPLACE_CURRENT);
    if (how == Covered) showDialog(ctx(), DialogType::RateUs, DialogShow::STACK)->Close();
    if (how == Dropped) dialogs(ctx()).CloseCurrentDialog();
    if (how == Quit) quit();
    if (how == Killed) kill();
    game().wait(8);
    restart();
    game().wait(1.5);
}

void DailyTest::open(DialogType kind) {
    // An empty name means no dialog, so the new one opens only after the earlier one has gone.
    waitForDialog("");
    game().open(kind);
    game().frames(1);
}

void DailyTest::revealCells(int count) {
    std::vector<std::string> lines;
    for (const std::string& answer : CUtils::Get_Puzzle_Word(ctx())->answers()) {
        std::vector<int> cells;
        // count runs down across the answers. With answers of 3 and 4 letters, revealCells(4)
        // stores "0-0,1,2|1-0". Cells run out only at the end, so lines.size() is also the
        // answer's index.
        for (int cell = 0; cell < std::ssize(answer) && count > 0; ++cell, --count) cells.push_back(cell);
        if (!cells.empty()) lines.push_back(fmt::format("{}-{}", lines.size(), fmt::join(cells, ",")));
    }
    prefs().Solved_DailyPuzzle_Words.set(fmt::format("{}", fmt::join(lines, "|")));
}

bool DailyTest::seesClock(std::string_view start) {
    return std::ranges::any_of(game().texts(), [&](std::string_view text) {
        return text.starts_with(start) || text.starts_with(fmt::format("<b>{}", start));
    });
}

}  // namespace quorbly
