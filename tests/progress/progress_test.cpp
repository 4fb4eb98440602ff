/*
 * Checks how stored progress is measured, repaired and replaced. The first two tests write
 * preferences on Home and call the CUtils function that reads them. The last two change the
 * progress under a puzzle in play and then reset the game, to see that the old board leaves
 * nothing behind.
 */
#include "gameplay/progress/game_reset.h"
#include "player/scenario.h"
#include "state/progress/frontier.h"
#include "state/progress/mode_puzzles.h"

namespace quorbly {
namespace {

using Progress = Scenario;

TEST_F(Progress, OfTheDailyPuzzleCountsRevealedCellsInEitherFormat) {
    arriveHome();
    const std::vector<std::string> answers = CUtils::Get_Puzzle_Word(ctx())->answers();
    std::string everything;
    float letters = 0;
    for (const std::string& answer : answers) {
        everything += (everything.empty() ? "0-" : "|1-") + answer;
        letters += static_cast<float>(answer.size());
    }
    // Cells may be listed by number or by letter: "0-0,1,2|3-1" and "0-CAT|1-D" both make 4. One
    // broken part makes the whole record count as 0.
    for (const auto& [record, cells] : std::vector<std::pair<std::string, float>>{
             {"", 0}, {"0-0,1,2|3-1", 4}, {"0-CAT|1-D", 4}, {"0-0,1|broken", 0}, {everything, letters}}) {
        prefs().Solved_DailyPuzzle_Words.set(record);
        EXPECT_FLOAT_EQ(CUtils::GetTodaysPuzzleProgress(ctx()), cells / letters) << record;
        EXPECT_EQ(ctx().consts.IS_Daily_Puzzle_Finished, cells == letters) << record;
    }
}

TEST_F(Progress, FiguresAreRebuiltFromEachOther) {
    arriveHome();
    // Six levels are the four of category 0 and two of category 1, so the frontier belongs in {1,
    // 2}. A position that exists is kept, even one further back. {0, 9, 2} names no level and
    // moves there with its puzzle, and the 30 of {40, 0, 30} is cut to 7.
    prefs().TotalUnlockedLevelAdded.set(6);
    for (const auto& [stored, repaired] :
         {std::pair<Position, Position>{{0, 1, 2}, {0, 1, 2}}, {{0, 9, 2}, {1, 2, 2}}, {{40, 0, 30}, {1, 2, 7}}}) {
        prefs().setUnlocked(stored);
        CUtils::MatchBackupState(ctx());
        EXPECT_EQ(prefs().unlocked(), repaired);
    }
    CUtils::GetTotalGame(ctx());
    // Category 0 gives 20, the two finished levels of category 1 give 8 each, and the last 8
    // belong to the frontier's level.
    EXPECT_EQ(prefs().GameCounter(), 20 + 16 + 8);
}

TEST_F(Progress, ARestoreInTheMiddleOfAPuzzleKeepsTheOldCellsOffTheNewBoard) {
    hasReached({0, 0, 3});
    startPuzzle();
    game().swipe("ARM");
    game().wait(2);

    prefs().setUnlocked({1, 0, 0});
    // Stored while ARM is still on the old board, whose own cells must not overwrite it during the
    // reset.
    prefs().SolvedWords.set("1-0");
    CUtils::ResetGame(ctx());
    game().wait(3);
    EXPECT_EQ(prefs().SolvedWords(), "1-0");
}

TEST_F(Progress, AWipeInTheMiddleOfAPuzzleLeavesAnEmptyFirstBoard) {
    hasReached({0, 0, 3});
    startPuzzle();
    game().swipe("ARM");
    game().wait(2);
    const std::filesystem::path cache = ctx().services.persistentFolder / "cache";
    std::filesystem::create_directories(cache);

    game().engine().instance<Game>().Reset();
    CUtils::ResetGame(ctx());
    game().wait(3);
    waitForPuzzle();
    EXPECT_EQ(game().puzzle()->letters, "UPC");
    EXPECT_EQ(prefs().SolvedWords(), "");
    EXPECT_TRUE(sees("Swipe to spell"));
    EXPECT_FALSE(std::filesystem::exists(cache));
}

}  // namespace
}  // namespace quorbly
