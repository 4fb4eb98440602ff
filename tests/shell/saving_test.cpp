#include <sqlite3.h>

#include "platform/engine/core/files.h"
#include "player/scenario.h"

namespace quorbly {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Another program holds the store's write lock, so that every write fails as it does on a full disk.
struct Saving : Scenario {
    void blockWrites() {
        sqlite3_open((options.game.dataFolder / "preferences.db").c_str(), &intruder);
        ASSERT_EQ(sqlite3_exec(intruder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void allowWrites() { sqlite3_close(std::exchange(intruder, nullptr)); }
    ~Saving() override { allowWrites(); }

    sqlite3* intruder = nullptr;
};

TEST_F(Saving, WhileProgressCannotBeSavedThePlayerSeesSo) {
    arriveHome();
    blockWrites();
    setCoins(300);
    game().wait(1);
    EXPECT_THAT(game().texts(), Contains(AllOf(HasSubstr("not being saved"), HasSubstr("another program"))));
    allowWrites();
    game().frames(1);
    EXPECT_THAT(game().texts(), Not(Contains(HasSubstr("not being saved"))));
}

TEST_F(Saving, AQuitThatCannotSaveSaysWhatWasNotKept) {
    arriveHome();
    blockWrites();
    setCoins(300);
    const std::optional<std::string> unsaved = game().quit();
    ASSERT_TRUE(unsaved.has_value());
    EXPECT_THAT(*unsaved, AllOf(HasSubstr("your coins"), HasSubstr("another program")));
    allowWrites();
    restart();
    game().wait(1);
    EXPECT_NE(game().coins(), 300);
}

TEST_F(Saving, AQuitThatSavesSaysNothing) {
    arriveHome();
    setCoins(300);
    EXPECT_EQ(game().quit(), std::nullopt);
}

TEST_F(Saving, ADataFolderDeletedDuringPlayIsMadeAgainWithTheWholeGame) {
    arriveHome();
    setCoins(763);
    game().wait(1);
    std::filesystem::remove_all(options.game.dataFolder);
    setCoins(780);
    game().wait(1);
    EXPECT_THAT(game().texts(), Not(Contains(HasSubstr("not being saved"))));
    EXPECT_EQ(game().quit(), std::nullopt);
    restart();
    game().wait(1);
    EXPECT_EQ(game().coins(), 780);
}

TEST_F(Saving, ADataFolderThatCannotBeMadeAgainIsToldAndCountedUnsaved) {
    arriveHome();
    setCoins(763);
    game().wait(1);
    std::filesystem::remove_all(options.game.dataFolder);
    ASSERT_TRUE(writeFile(options.game.dataFolder, "in the way"));
    game().wait(1);
    EXPECT_THAT(game().texts(), Contains(AllOf(HasSubstr("not being saved"), HasSubstr("deleted"))));
    const std::optional<std::string> unsaved = game().quit();
    ASSERT_TRUE(unsaved.has_value());
    EXPECT_THAT(*unsaved, AllOf(HasSubstr("your coins"), HasSubstr("your place in the puzzles")));
    std::filesystem::remove(options.game.dataFolder);
}

TEST_F(Saving, ADataFolderMovedDuringPlayLeavesNothingAtItsOldPath) {
    const std::filesystem::path old = options.game.dataFolder;
    const std::filesystem::path moved = std::filesystem::path{old} += "-moved";
    arriveHome();
    std::filesystem::rename(old, moved);
    setCoins(780);
    startPuzzle();
    EXPECT_EQ(game().quit(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(old));
    options.game.dataFolder = moved;
    restart();
    game().wait(1);
    EXPECT_EQ(game().coins(), 780);
}

}  // namespace
}  // namespace quorbly
