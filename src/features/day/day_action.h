// The day clock. It notices that a new local day has begun, and renews the daily features.
#pragma once

#include "state/game_component.h"

namespace quorbly {

/// Reach it through `instance<DayAction>()`.
class DayAction final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Runs once in a run, on the first visit to Home.
    void StartDay();
    /// Takes up a new day if there is one. Only the first call of a cycle looks.
    void CheckForDay();
    /// Begins a new cycle.
    void ReloadDayData();
    /// While the app stays in memory, a new day is looked for only a whole day's length after the last one was taken
    /// up.
    void CheckBonusTimer();

    // Each goes through its list in order, and then draws at random.
    void GetTodaysDictionaryWord();
    void GetPuzzleWord();
    [[nodiscard]] bool isTodayWordAvailable() const;
    [[nodiscard]] bool isPuzzleAvailale() const;

    /// What the check of this cycle found.
    [[nodiscard]] bool isNewDay() const { return isNewDay_; }

private:
    /// The stored place in a list that gives one item a day.
    struct DailyList {
        Key<int>& index;    ///< Today's item.
        Key<int>& counter;  ///< The last item that was taken in order.
        Key<int>& total;

        [[nodiscard]] bool hasNext() const { return counter() < total() - 1; }
        void takeNext();
        void drawAny(Random& random) { index.set(random.range(0, total())); }
        void catchUp();
    };

    void onFocus(bool focused) override;
    void reopenDailyPuzzle(const Scene& scene);
    void forgetYesterdaysPuzzle();
    void refreshStickers();

    DailyList words_{prefs.DailyDictionaryIndex, prefs.todays_Word_Counter, prefs.totalWords_Dictionary};
    DailyList puzzles_{prefs.DailyPuzzleIndex, prefs.unlockedDailyPuzzleWord, prefs.totalWords_Puzzle};
    bool isNewDay_ = false;
    bool isInit_ = false;
    /// Today's daily puzzle takes the place of yesterday's in the gameplay scene that is being loaded.
    bool reopensDailyPuzzle_ = false;
};

}  // namespace quorbly
