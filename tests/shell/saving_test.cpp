/*
 * Checks what the player is told when progress cannot be stored, and what happens to the data.
 * Saving makes writes fail by locking the database from a second connection, then looks for the
 * warning banner, for anything it covers, and for the text that quitting returns. Its later tests
 * delete or move the data folder under the running game. DamagedSave alters stored values between
 * two runs and collects the notices that the next run shows. In both, the order matters: a lock
 * comes before the change that must fail, and damage comes after the game has quit.
 */
#include <fmt/format.h>
#include <sqlite3.h>

#include "framework/dialogs/dialog_controller.h"
#include "gameplay/board/word_region.h"
#include "gameplay/wheel/pan.h"
#include "gameplay/win/win_dialog.h"
#include "platform/engine/core/files.h"
#include "platform/engine/widgets/button.h"
#include "player/scenario.h"
#include "shell/lost_progress.h"
#include "shell/menu/hamburger_menu.h"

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
        // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, and
        // holds it until the connection closes. Each call must be paired with allowWrites before
        // the next, because the handle is overwritten.
        ASSERT_EQ(sqlite3_exec(intruder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Closing rolls the open transaction back and so frees the lock. The exchange leaves null
    // behind, and SQLite accepts closing null, so a second call from the destructor does nothing.
    void allowWrites() { sqlite3_close(std::exchange(intruder, nullptr)); }
    // Frees the lock even when a failed assertion leaves the test early.
    ~Saving() override { allowWrites(); }

    /// Where the banner shows, of the places that it has, when nothing that takes a tap, such as an ad, is drawn over
    /// its middle.
    std::optional<Rect> banner(const std::vector<PlacedNode>& order) {
        const auto placeOf = [&](const Node* node) {
            return std::ranges::find_if(order, [&](const PlacedNode& placed) { return placed.node == node; });
        };
        // Takes the first banner node in draw order; its text nodes are passed over because the
        // area of the whole banner is wanted.
        const auto shown = std::ranges::find_if(order, [](const PlacedNode& placed) {
            return placed.node->id().starts_with("saveWarning") && !placed.node->id().ends_with("Text");
        });
        if (shown == order.end()) return std::nullopt;
        const Rect area = shown->node->worldBounds();
        // Both iterators point into the same list, so the greater one is drawn later, that is, on
        // top. A hit on something drawn before the banner does not hide it.
        if (const Node* over = Stage::hit(order, area.center()); over && placeOf(over) > shown) return std::nullopt;
        return area;
    }

    /// No title or button under the root is under the banner, but for a shade as large as the window.
    void expectBannerClearOf(const Node& root, std::string_view what) {
        const std::vector<PlacedNode> order = game().engine().stage().drawOrder();
        const auto visible = [](const PlacedNode& placed) {
            // What can be seen of a node is its transformed bounds cut to its clip, so a button
            // scrolled out of view does not count as covered.
            return placed.clip.intersection(placed.transform.bounds(placed.node->size()));
        };
        const std::optional<Rect> shown = banner(order);
        ASSERT_TRUE(shown) << describeScreen();
        for (const PlacedNode& placed : order) {
            const auto* button = placed.node->tryAs<Button>();
            const bool title = placed.node->id() == "txtTitle" || placed.node->id() == "title";
            // Passes over nodes outside the root, nodes with no opacity, boxes that bleed, and
            // whatever is neither a title nor a button that takes taps.
            if (!placed.node->isInside(root) || placed.alpha <= 0 || placed.node->box().bleed ||
                (!title && !(button && button->interactable()))) {
                continue;
            }
            EXPECT_TRUE(visible(placed).intersection(*shown).empty()) << what << ": " << placed.node->id();
        }
    }

    /// While saves fail, the banner covers no part of the region that a board may fill, nor of the wheel.
    void expectBoardAndWheelInSight(std::string_view what) {
        // The lock must be in place before the coins change, or the change would be saved and no
        // banner would appear.
        blockWrites();
        setCoins(900);
        game().wait(1);
        const auto* board = find<WordRegion>();
        const auto* wheel = find<Pan>();
        ASSERT_TRUE(board && wheel);
        const std::optional<Rect> shown = banner(game().engine().stage().drawOrder());
        ASSERT_TRUE(shown) << describeScreen();
        EXPECT_TRUE(board->node().worldBounds().intersection(*shown).empty()) << what;
        EXPECT_TRUE(wheel->node().worldBounds().intersection(*shown).empty()) << what;
        // Lets the game save again, so that a restart after this check starts from a normal store.
        allowWrites();
    }

    sqlite3* intruder = nullptr;
};

/// A stored value whose check fails as it would after a bad sector: one character of it is changed.
struct DamagedSave : Scenario {
    void damage(const std::string& key) {
        sqlite3* store = nullptr;
        ASSERT_EQ(sqlite3_open((options.game.dataFolder / "preferences.db").c_str(), &store), SQLITE_OK);
        // Keeps the first ten characters, swaps the eleventh and appends the rest. An A becomes B
        // and anything else becomes A, so the character is sure to differ while the length stays
        // the same.
        const std::string change = fmt::format(
            "UPDATE preferences SET value = substr(value, 1, 10) || (CASE substr(value, 11, 1) WHEN 'A' THEN 'B' ELSE "
            "'A' END) || substr(value, 12) WHERE key = '{}'",
            key);
        EXPECT_EQ(sqlite3_exec(store, change.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // A key that is not stored would change no row, and the test would then run on an
        // undamaged save.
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
        // A notice already on screen when the watch begins is not counted; a caller can thus wait
        // for one notice and then collect those that follow.
        std::string showing = notice();
        for (int frame = 0; frame < seconds * Driver::kFramesPerSecond; ++frame) {
            game().frames(1);
            const std::string now = notice();
            // Counts a notice on the frame where it appears. If A shows for many frames, then
            // nothing, then B, the result is A and B.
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
    // One frame is enough for the banner to go once writing works again.
    game().frames(1);
    EXPECT_THAT(game().texts(), Not(Contains(HasSubstr("not being saved"))));
}

TEST_F(Saving, TheBannerHidesNoTitleOrButtonOfAnyDialog) {
    hasReached({1, 1, 2});
    arriveHome();
    blockWrites();
    setCoins(1240);
    int opened = 0;
    for (int kind = 0; kind < kDialogTypeCount; ++kind) {
        dialogs(ctx()).CloseCurrentDialog();
        game().open(static_cast<DialogType>(kind));
        game().wait(2);
        if (const Dialog* dialog = dialogs(ctx()).getCurrentDialog()) {
            ++opened;
            expectBannerClearOf(dialog->node(), dialogTypeName(static_cast<DialogType>(kind)));
        }
    }
    // Kinds that open no dialog are passed over above, so this lower bound keeps the test from
    // passing with hardly any checked. With 30 kinds, 30 * 3 / 4 gives 22, and at least 23 must
    // open.
    EXPECT_GT(opened, kDialogTypeCount * 3 / 4);
}

TEST_F(Saving, TheBannerHidesNoButtonOfTheSideMenu) {
    hasReached({1, 1, 2});
    arriveHome();
    blockWrites();
    setCoins(1240);
    tap("btnMenu");
    game().wait(1);
    const auto* menu = find<HamburgerMenu>();
    ASSERT_NE(menu, nullptr);
    expectBannerClearOf(menu->node(), "the side menu");
}

TEST_F(Saving, TheBannerLeavesThePuzzleAndTheRaceInSight) {
    hasReached({1, 0, 2});
    setCoins(1000);
    startPuzzle();
    expectBoardAndWheelInSight("a puzzle");
    restart();
    tap("MultiplayerBtn");
    tap("btnPlay");
    // The question is asked before the race has a puzzle, when a default one is used in its place.
    waitUntil([&] { return game().puzzle().value_or(Driver::Puzzle{}).ready; });
    expectBoardAndWheelInSight("a race");
}

TEST_F(Saving, TheBannerHidesNoTitleOrButtonOfTheWinPanel) {
    startPuzzle();
    // The lock comes after the puzzle has started, so what fails to save is the progress made by
    // solving it.
    blockWrites();
    solvePuzzle();
    waitUntil([&] { return ctx().consts.Is_WinDialogOpen; });
    game().wait(3);
    const auto* panel = find<WinDialog>();
    ASSERT_NE(panel, nullptr);
    expectBannerClearOf(panel->node(), "the win panel");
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
    // The coins must really be lost, as the text returned by quitting said.
    EXPECT_NE(game().coins(), 300);
}

TEST_F(Saving, WhatWasNotKeptIsNamedByWhatItHeld) {
    struct Case {
        std::vector<std::string> keys;
        const char* says;
    };
    // Several keys can share one phrase: the level, world and extra word keys together give a
    // single "your place in the puzzles". The order of the phrases is fixed, so coins are named
    // first even where unlocked_level comes first among the keys. A key without a phrase of its
    // own becomes "other progress" beside others and "your latest progress" alone.
    const std::vector<Case> cases{
        {{"coins"}, "since the last save: your coins."},
        {{"level_progress", "Completed_World_3", "extra_words_1_2_3"},
         "since the last save: your place in the puzzles."},
        {{"unlocked_level", "coins", "shufflecount"}, "your coins, your place in the puzzles and other progress."},
        {{"shufflecount"}, "since the last save: your latest progress."},
    };
    for (const Case& each : cases) {
        EXPECT_THAT(unsavedProgressText(prefs(), each.keys, "the disk is full").value(), HasSubstr(each.says))
            << testing::PrintToString(each.keys);
    }
    // With no unsaved keys there is nothing to tell, whatever the reason given.
    EXPECT_EQ(unsavedProgressText(prefs(), {}, "the disk is full"), std::nullopt);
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
    // This change comes after the deletion and must bring back the folder with the new value in
    // it.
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
    // A plain file at the folder's path keeps the folder from being created again. No value
    // changes after the deletion, so the game has to notice the loss by itself within the wait.
    ASSERT_TRUE(writeFile(options.game.dataFolder, "in the way"));
    game().wait(1);
    EXPECT_THAT(game().texts(), Contains(AllOf(HasSubstr("not being saved"), HasSubstr("deleted"))));
    const std::optional<std::string> unsaved = game().quit();
    ASSERT_TRUE(unsaved.has_value());
    // The place in the puzzles is named although only the coins were set here: with the store
    // gone, everything in it counts as unsaved.
    EXPECT_THAT(*unsaved, AllOf(HasSubstr("your coins"), HasSubstr("your place in the puzzles")));
    std::filesystem::remove(options.game.dataFolder);
}

TEST_F(Saving, ADataFolderMovedDuringPlayLeavesNothingAtItsOldPath) {
    const std::filesystem::path old = options.game.dataFolder;
    // The += operator lengthens the folder's own name, whereas / would give a path inside the
    // folder that is about to be moved.
    const std::filesystem::path moved = std::filesystem::path{old} += "-moved";
    arriveHome();
    std::filesystem::rename(old, moved);
    setCoins(780);
    startPuzzle();
    EXPECT_EQ(game().quit(), std::nullopt);
    // The game must go on writing to the moved folder; a new one at the old path would split the
    // save in two.
    EXPECT_FALSE(std::filesystem::exists(old));
    options.game.dataFolder = moved;
    restart();
    game().wait(1);
    EXPECT_EQ(game().coins(), 780);
}

}  // namespace
}  // namespace quorbly

namespace quorbly {
namespace {

TEST_F(DamagedSave, EveryDamagedValueIsToldOnceInThePlayersWords) {
    hasReached({0, 0, 2});
    setCoins(529);
    // The game has to write its values and end first, or it could store a sound value over the
    // damaged one.
    quit();
    damage("coins");
    damage("unlocked_level");

    const std::vector<std::string> notices = noticesWithin(20);
    ASSERT_EQ(notices.size(), 1U) << testing::PrintToString(notices);
    // The notice must use the player's words and not the stored keys. The open bracket in the last
    // pattern allows "your coins" but not the key set in brackets.
    EXPECT_THAT(notices[0], AllOf(HasSubstr("your coins and your place in the puzzles"), HasSubstr("damaged-1"),
                                  Not(HasSubstr("unlocked_level")), Not(HasSubstr("(coins"))));
    // The damaged 529 is not used; the coins start again at 200.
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
    // The notice on screen is left out of this list, so the single entry expected is the one that
    // waited its turn.
    const std::vector<std::string> later = noticesWithin(20);
    ASSERT_EQ(later.size(), 1U) << testing::PrintToString(later);
    EXPECT_THAT(later[0], AllOf(HasSubstr("your place in the puzzles starts again"), Not(HasSubstr("coins"))));
}

}  // namespace
}  // namespace quorbly
