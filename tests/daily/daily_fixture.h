// A returning player, and the passing of time.
#pragma once

#include "player/scenario.h"

namespace quorbly {

using namespace std::chrono_literals;

inline LocalTime at(std::chrono::year_month_day date, std::chrono::seconds time) {
    return std::chrono::local_days{date} + time;
}

/// The ways in which a dialog can go before it has paid.
enum class Interruption { Replaced, Dropped, Covered, Quit, Killed };

struct DailyTest : Scenario {
    static constexpr int kCoins = 1000;
    static constexpr std::chrono::year_month_day kWednesday = 2026y / 12 / 23;

    void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    void firstVisit();
    void comeBackAt(LocalTime time);
    /// The app stays in memory, paused.
    void stayAwayFor(std::chrono::seconds time);
    /// Ends on a settled home screen, after a restart that would show a prize that is paid twice.
    void interrupt(Interruption how);
    void open(DialogType kind);
    /// Stores that many cells of today's puzzle as revealed; all of them by default.
    void revealCells(int count = 1000);
    [[nodiscard]] bool seesClock(std::string_view start);
};

inline auto everyInterruption() {
    using enum Interruption;
    return testing::Values(Replaced, Dropped, Covered, Quit, Killed);
}

}  // namespace quorbly
