#include <fmt/format.h>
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

/// A stored value whose check fails as it would after a bad sector: one character of it is changed.
struct DamagedSave : Scenario {
    void damage(const std::string& key) {
        sqlite3* store = nullptr;
        ASSERT_EQ(sqlite3_open((options.game.dataFolder / "preferences.db").c_str(), &store), SQLITE_OK);
        const std::string change = fmt::format(
            "UPDATE preferences SET value = substr(value, 1, 10) || (CASE substr(value, 11, 1) WHEN 'A' THEN 'B' ELSE "
            "'A' END) || substr(value, 12) WHERE key = '{}'",
            key);
        EXPECT_EQ(sqlite3_exec(store, change.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_changes(store), 1) << key;
        sqlite3_close(store);
    }

    /// The notice of damage on screen, or nothing.
    std::string notice() {
        const std::vector<std::string> texts = game().texts();
        const auto found = std::ranges::find_if(
            texts, [](const std::string& text) { return text.find("could not be read") != std::string::npos; });
        return found == texts.end() ? "" : *found;
    }

    /// Each notice of damage that comes on screen within the time, once however long it stays.
    std::vector<std::string> noticesWithin(double seconds) {
        std::vector<std::string> notices;
        std::string showing = notice();
        for (int frame = 0; frame < seconds * Driver::kFramesPerSecond; ++frame) {
            game().frames(1);
            const std::string now = notice();
            if (!now.empty() && now != showing) notices.push_back(now);
            showing = now;
        }
        return notices;
    }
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

namespace quorbly {
namespace {

TEST_F(DamagedSave, EveryDamagedValueIsToldOnceInThePlayersWords) {
    hasReached({0, 0, 2});
    setCoins(529);
    quit();
    damage("coins");
    damage("unlocked_level");

    const std::vector<std::string> notices = noticesWithin(20);
    ASSERT_EQ(notices.size(), 1U) << testing::PrintToString(notices);
    EXPECT_THAT(notices[0], AllOf(HasSubstr("your coins and your place in the puzzles"), HasSubstr("damaged-1"),
                                  Not(HasSubstr("unlocked_level")), Not(HasSubstr("(coins"))));
    EXPECT_EQ(game().coins(), 200);
}

TEST_F(DamagedSave, AValueFoundDamagedWhileANoticeShowsIsToldInItsTurn) {
    hasReached({0, 0, 2});
    setCoins(529);
    prefs().SolvedWords.set("0:0");
    quit();
    damage("coins");
    damage("SolvedWords");

    arriveHome();
    waitUntil([&] { return !notice().empty(); });
    EXPECT_THAT(notice(), Not(HasSubstr("your place")));
    // The board reads its cells only on the way into the puzzle; here that read comes while the first notice shows.
    EXPECT_EQ(prefs().SolvedWords(), "");
    const std::vector<std::string> later = noticesWithin(20);
    ASSERT_EQ(later.size(), 1U) << testing::PrintToString(later);
    EXPECT_THAT(later[0], AllOf(HasSubstr("your place in the puzzles starts again"), Not(HasSubstr("coins"))));
}

}  // namespace
}  // namespace quorbly
