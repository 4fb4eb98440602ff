#include <sqlite3.h>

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

}  // namespace
}  // namespace quorbly
