/*
 * Checks what a new day changes, both at a fresh start and in a game that stays in memory. The
 * month test visits each day just after and just before local midnight, in a time zone whose
 * offset changes on the way. The other tests set stored values by hand, move the clock and compare
 * what is left.
 */
#include <set>

#include "daily_fixture.h"
#include "features/bonus/bonus_rules.h"
#include "features/daily_puzzle/today.h"
#include "state/progress/mode_puzzles.h"

namespace quorbly {
namespace {

using namespace std::chrono;
using DayClockTest = DailyTest;

/// An hour ahead of UTC, and two from 28 March to 31 October 2027.
class SummerTimeZone final : public Clock {
public:
    // utc and steady return constants: this class supplies the offset, not the time.
    [[nodiscard]] UtcTime utc() const override { return {}; }
    [[nodiscard]] SteadyTime steady() const override { return {}; }
    [[nodiscard]] std::chrono::seconds utcOffset(UtcTime time) const override {
        // Both changes happen at 01:00 UTC. One second before that on 28 March the offset is still
        // 1 hour; from 01:00 it is 2.
        return time >= sys_days{2027y / March / 28} + 1h && time < sys_days{2027y / October / 31} + 1h ? 2h : 1h;
    }
};

// Listed as the first base of MonthOfVisits, so the zone is built before DailyTest and destroyed
// after it. The options hold a pointer to it and must not outlive it.
struct Zoned {
    SummerTimeZone zone;
};

struct MonthOfVisits : Zoned, DailyTest, testing::WithParamInterface<year_month_day> {
    /// Tries for the bonus and looks at the daily puzzle. Answers the coins gained.
    int takeWhatIsOffered() {
        const int before = game().coins();
        open(DialogType::DailyBonus);
        // Gifts can be tapped only while the bonus is due, so a second call on the same day gains
        // 0.
        if (game().canTap("Gifts")) {
            tap("Gifts", 1);
            game().wait(2.6);
        }
        tap("btnCancel");
        open(DialogType::DailyPuzzle);
        const std::string word = CUtils::Get_Word_Of_The_Day(ctx())->name;
        EXPECT_TRUE(sees(word));
        // Sets ignore repeats: a word or puzzle that returns leaves its set smaller than the
        // number of days visited.
        words.insert(word);
        puzzles.insert(CUtils::Get_Puzzle_Word(ctx())->s);
        tap("btnClose");
        return game().coins() - before;
    }

    std::set<std::string> words;
    std::set<std::string> puzzles;
};

// Both months hold weekends, a month's end and a change of daylight saving time, one forward and one back.
INSTANTIATE_TEST_SUITE_P(, MonthOfVisits, testing::Values(2027y / March / 10, 2027y / October / 13));

TEST_P(MonthOfVisits, EachDayGivesOneBonusOnePuzzleAndOneWord) {
    constexpr int kDays = 31;
    // Zone and time must be set before firstVisit, which starts the game with them.
    options.zone = &zone;
    options.now = at(GetParam(), 0min);
    firstVisit();
    for (int visited = 1; visited <= kDays; ++visited) {
        const local_days day = local_days{GetParam()} + days{visited - 1};
        SCOPED_TRACE(dateTexts(year_month_day{day}).full);
        // Just after and just before midnight, where an hour's mistake is another day.
        comeBackAt(day + 10min);
        EXPECT_THAT(takeWhatIsOffered(), testing::AnyOf(25, 35, 45));
        // Converting through UTC gives the time that really passes: about 23 h 40 min on a normal
        // day, an hour less on 28 March and an hour more on 31 October.
        stayAwayFor(
            duration_cast<std::chrono::seconds>(game().clock().toUtc(day + 23h + 50min) - game().clock().utc()));
        EXPECT_EQ(takeWhatIsOffered(), 0);
        if (weekday{day} == Sunday) {
            // Goes back three days and then returns to the same Sunday. Neither visit may pay, and
            // the counts below must not grow either.
            for (const LocalTime time : {day - days{3} + 12h, day + 23h}) {
                comeBackAt(time);
                EXPECT_EQ(takeWhatIsOffered(), 0) << "with the clock set back, and forward again";
            }
        }
        ASSERT_EQ(std::ssize(words), visited);
        ASSERT_EQ(std::ssize(puzzles), visited);
        ASSERT_EQ(prefs().totalLoginMissionDay(), visited);
    }
}

TEST_F(DayClockTest, ANewDayClearsYesterdayAndASecondStartChangesNothing) {
    firstVisit();
    revealCells();
    prefs().IsDailyPuzzleWordSolved.set(true);
    prefs().Coll_Obj_Count.set(3);
    prefs().OfferCounter.set(2);
    const auto remembered = [this] {
        return std::tuple{CUtils::GetTodaysPuzzleProgress(ctx()), prefs().IsDailyPuzzleWordSolved(),
                          prefs().Coll_Obj_Count(), prefs().OfferCounter(), prefs().DailyPuzzleIndex()};
    };

    comeBackAt(at(kWednesday, 23h));
    EXPECT_EQ(remembered(), std::tuple(1.F, true, 3, 2, 0));
    // 25 hours into Wednesday is 01:00 on Thursday, so this start is the first of a new day.
    comeBackAt(at(kWednesday, 25h));
    EXPECT_EQ(remembered(), std::tuple(0.F, false, 0, 0, 1));
}

TEST_F(DayClockTest, InMemoryANewDayWaitsForAWholeDayAndThenClosesTheDialog) {
    firstVisit();
    // Marks box 0 as chosen, so the bonus counts as taken until a new day begins.
    prefs().LastdayNumber.set(0);
    open(DialogType::DailyBonus);

    stayAwayFor(15h);
    EXPECT_FALSE(CUtils::isDailyBonusAvailable(ctx()));
    EXPECT_EQ(game().dialog(), "DailyBonus");

    // Together with the 15 hours before, this makes the full 24 after which a running game changes
    // its day.
    stayAwayFor(9h);
    EXPECT_TRUE(CUtils::isDailyBonusAvailable(ctx()));
    EXPECT_EQ(game().dialog(), "");
    EXPECT_EQ(prefs().DailyPuzzleIndex(), 1);
    EXPECT_TRUE(sees("24")) << "the calendar sticker has turned";
}

TEST_F(DayClockTest, OnceAListIsUsedUpARestartKeepsTheDrawnItem) {
    firstVisit();
    const int lastPuzzle = prefs().totalWords_Puzzle() - 1;
    const int lastWord = prefs().totalWords_Dictionary() - 1;
    // Both counters stand one before the last item, so a single new day reaches the end of each
    // list.
    prefs().unlockedDailyPuzzleWord.set(lastPuzzle - 1);
    prefs().todays_Word_Counter.set(lastWord - 1);
    const auto today = [this] { return std::pair{prefs().DailyPuzzleIndex(), prefs().DailyDictionaryIndex()}; };

    restart();
    EXPECT_EQ(today(), std::pair(lastPuzzle - 1, lastWord - 1)) << "an index catches up with its counter";
    // 34 hours into Wednesday is 10:00 on Thursday, and 58 hours is 10:00 on Friday.
    comeBackAt(at(kWednesday, 34h));
    EXPECT_EQ(today(), std::pair(lastPuzzle, lastWord));
    comeBackAt(at(kWednesday, 58h));
    const auto drawn = today();
    // With the lists used up, the indexes are drawn from the items before the last. The restart
    // that follows must not draw again.
    EXPECT_THAT(drawn, testing::Pair(testing::Lt(lastPuzzle), testing::Lt(lastWord)));
    restart();
    EXPECT_EQ(today(), drawn);
}

}  // namespace
}  // namespace quorbly
