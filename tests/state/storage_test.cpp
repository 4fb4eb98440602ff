/*
 * Tests the encrypted store over a plain one in memory, then the data folder that keeps a store
 * file and its secret on disk. Many folder tests write coins, close the folder, change its files
 * from outside and open it again. They then look at the values that still read, the damage notice
 * with its numbered folder, and the log lines gathered by the fixture. An open folder refuses a
 * second opening, so a test must let one go before it opens the next.
 */
#include <csignal>
#include <cstdio>
#include <cstring>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/desktop/storage/data_folder.h"
#include "platform/engine/core/files.h"
#include "support/temp_folder.h"

namespace quorbly {
namespace {

namespace fs = std::filesystem;
// The user and group that a child process switches to when the tests run as root.
constexpr uid_t kNobody = 65534;
using testing::HasSubstr;
using testing::Not;

// The store is built from the two members above it, and tests build further stores over the same
// pair.
struct EncryptedStore : testing::Test {
    MemoryStore plain;
    StoreSecret secret = randomStoreSecret();
    EncryptedPreferenceStore store{plain, secret};
};

TEST_F(EncryptedStore, EveryTypeComesBackExactlyAndOnlyWithTheSecret) {
    // The last string has a zero byte inside, so its length of 14 is given; without it the text
    // would end after the first eight characters.
    const std::vector<PrefValue> values{true, false, -7, 1797000000.123457, "", std::string{"a secret\0 word", 14}};
    for (const PrefValue& value : values) {
        store.set("key", value);
        EXPECT_THAT(plain.get("key").value(), Not(HasSubstr("secret")));
        EXPECT_EQ(EncryptedPreferenceStore(plain, secret).find("key"), value);
        // Another secret finds nothing at all, not a garbled value.
        EXPECT_EQ(EncryptedPreferenceStore(plain, randomStoreSecret()).find("key"), std::nullopt);
    }
}

TEST_F(EncryptedStore, FollowsThePlainStoreUnderneath) {
    store.setInt("coins", 5);
    // Another store writes to the same plain store. The first must then see 6, so it may not
    // answer from the 5 it wrote itself.
    EncryptedPreferenceStore(plain, secret).setInt("coins", 6);
    EXPECT_EQ(store.getInt("coins"), 6);
    plain.clear();
    EXPECT_EQ(store.getInt("coins", -1), -1);
    // This is the value that was last read before the clear. Skipping the write because it looks
    // unchanged would leave the plain store without it.
    store.setInt("coins", 6);
    EXPECT_TRUE(plain.has("coins"));
}

TEST_F(EncryptedStore, ATamperedOrMistypedValueReadsAsTheFallback) {
    store.setInt("score", 9999);
    // The first forgery is a genuine stored text, moved from score to coins. It must be refused
    // too, so a value is good only under the key it was written for.
    for (const std::string& forged : {plain.get("score").value(), std::string{"AAAA"}, std::string{"9999"}, {}}) {
        plain.set("coins", forged);
        EXPECT_EQ(store.getInt("coins", 200), 200);
    }
    // Each is validly encrypted but is not an int. Even the text 12 is not converted, so getInt
    // gives the fallback 200.
    for (const PrefValue& other : std::vector<PrefValue>{"12", 1.5, 1e12, true}) {
        store.set("coins", other);
        EXPECT_EQ(store.getInt("coins", 200), 200);
    }
    // The other direction is allowed: a stored int reads as a double.
    EXPECT_EQ(store.getDouble("score"), 9999);
}

struct DataFolders : testing::Test {
    // The folder is built directly in the caller's variable and stays open as long as that lives;
    // a bare call closes it at the end of the statement. Log lines of every level land in errors,
    // so the counts below cover all of them.
    DataFolder open() {
        return DataFolder(root, Log([this](Log::Level, auto line) { errors.emplace_back(line); }));
    }

    // The folder closes on return, which frees its files for the test. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void storeCoins(int coins) {
        DataFolder folder = open();
        folder.encryptedStore().setInt("coins", coins);
        ASSERT_TRUE(folder.plainStore().commit());
    }

    TempFolder temp;
    fs::path root = temp.path() / "data";
    std::vector<std::string> errors;
};

TEST_F(DataFolders, AKilledGameLeavesItsLastWholeFrame) {
    // Three commits end three frames. The first makes wiped lasting, the second replaces it with
    // erased, and the third drops erased and stores 150 coins. The 100 that follows is saved but
    // not committed, so it must not be found later.
    const auto playUntilKilled = [&] {
        DataFolder folder = open();
        KeyValueStore& store = folder.plainStore();
        store.set("wiped", "1");
        store.commit();
        store.clear();
        store.set("erased", "1");
        store.commit();
        store.erase("erased");
        folder.encryptedStore().setInt("coins", 150);
        store.commit();
        folder.encryptedStore().setInt("coins", 100);
        store.save();
        // SIGKILL cannot be caught, so no destructor gets a chance to write the unfinished frame.
        std::raise(SIGKILL);
    };
    // The lambda runs in a child process, so this process never held the folder and can open it
    // afterwards.
    EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");

    DataFolder folder = open();
    EXPECT_EQ(folder.encryptedStore().getInt("coins"), 150);
    EXPECT_FALSE(folder.plainStore().has("wiped"));
    EXPECT_FALSE(folder.plainStore().has("erased"));
    // An abrupt end is not damage, so nothing is set aside.
    EXPECT_EQ(folder.damageNotice(), std::nullopt);
}

TEST_F(DataFolders, BelongsToOneGameAndOneUser) {
    // Must stay a named variable: a temporary would have closed before the second opening is
    // tried.
    const DataFolder first = open();
    EXPECT_THAT([&] { open(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_EQ(fs::status(root / "secret").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DataFolders, AFolderThatCannotBeUsedIsNamedWithWhatToDo) {
    // A plain file stands where a parent folder is needed, so the data folder cannot be created.
    ASSERT_TRUE(writeFile(temp.path() / "file", "x"));
    EXPECT_THAT(
        [&] { DataFolder(temp.path() / "file/quorbly"); },
        testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr((temp.path() / "file/quorbly").string()),
                                                         HasSubstr("--data-dir"), Not(HasSubstr("filesystem error")))));

    // Root may write anywhere, so the folder is tried as another user.
    storeCoins(1);
    // Others need the execute bit on the parent to get through to root. Without it they would fail
    // earlier, for a different reason.
    fs::permissions(temp.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // Everyone may read and enter root but nobody may write, not even its owner, so the case also
    // holds when the tests do not run as root.
    fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_exec |
                              fs::perms::others_exec | fs::perms::group_read | fs::perms::others_read);
    const auto openAsAnother = [&] {
        // The group goes first, because after giving up root the process may no longer change it.
        // Exit code 2 keeps a failed switch apart from the expected 1.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::_Exit(2);
        try {
            open();
        } catch (const std::runtime_error& error) {
            // The message is out before _Exit, which need not flush streams, because stderr is
            // unbuffered.
            std::fputs(error.what(), stderr);
            std::_Exit(1);
        }
        std::_Exit(0);
    };
    EXPECT_EXIT(openAsAnother(), testing::ExitedWithCode(1), "cannot be used.*--data-dir");
}

TEST_F(DataFolders, ADamagedStoreIsMovedAsideAndNeverOverwritten) {
    const std::string garbage(5000, 'x');
    storeCoins(1);
    // The first damage: a file that is no database, beside a good secret.
    ASSERT_TRUE(writeFile(root / "preferences.db", garbage));
    EXPECT_THAT(open().damageNotice().value(), HasSubstr("damaged-1"));

    storeCoins(2);
    const std::optional<std::string> orphaned = readFile(root / "preferences.db");
    // The second damage: the database is whole, but without its secret the values cannot be
    // decrypted. The name damaged-1 is taken, so this one becomes damaged-2.
    fs::remove(root / "secret");
    EXPECT_THAT(open().damageNotice().value(), HasSubstr("damaged-2"));

    storeCoins(3);
    EXPECT_EQ(open().encryptedStore().getInt("coins"), 3);
    EXPECT_EQ(readFile(root / "damaged-1/preferences.db"), garbage);
    EXPECT_EQ(readFile(root / "damaged-2/preferences.db"), orphaned);
    // One line for each move; the ordinary openings in between log nothing.
    EXPECT_EQ(errors.size(), 2U);
}

TEST_F(DataFolders, AStoreUnderAnotherSecretIsMovedAsideUntouched) {
    storeCoins(40);
    const std::optional<std::string> stored = readFile(root / "preferences.db");
    // The first pass puts another secret beside the store. The second, chosen by the empty string,
    // keeps the folder's secret and swaps the store instead. It copies from the damaged-1 that the
    // first pass left, so the order matters.
    for (const std::string& secret : {std::string(32, 'q'), std::string{}}) {
        if (secret.empty()) {
            // The same store, copied alone into another player's folder.
            fs::remove(root / "preferences.db");
            fs::copy_file(root / "damaged-1/preferences.db", root / "preferences.db");
        } else {
            ASSERT_TRUE(writeFile(root / "secret", secret));
        }
        DataFolder folder = open();
        EXPECT_THAT(folder.damageNotice().value(), HasSubstr(secret.empty() ? "damaged-2" : "damaged-1"));
        EXPECT_EQ(folder.encryptedStore().getInt("coins", 200), 200);
        // The new store is written to, so that a copy still tied to it would show a change below.
        folder.encryptedStore().setInt("coins", 5);
        ASSERT_TRUE(folder.plainStore().commit());
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole database.
    EXPECT_TRUE(readFile(root / "damaged-1/preferences.db") == stored);
    EXPECT_TRUE(readFile(root / "damaged-2/preferences.db") == stored);
}

TEST_F(DataFolders, AnEmptyStoreIsDamageNotANewPlayer) {
    storeCoins(40);
    ASSERT_TRUE(writeFile(root / "preferences.db", ""));
    // The write-ahead log goes as well, so nothing of the 40 coins is left. The secret remains,
    // and an empty store beside it must not pass for a first start. Removing a file that is not
    // there is no error.
    fs::remove(root / "preferences.db-wal");
    EXPECT_THAT(open().damageNotice().value(), HasSubstr("damaged-1"));
    EXPECT_TRUE(fs::exists(root / "damaged-1/preferences.db"));
}

TEST_F(DataFolders, AValueThatFailsItsCheckIsReportedAndKeptAside) {
    std::string coins;
    {
        DataFolder folder = open();
        folder.encryptedStore().setInt("coins", 640);
        folder.encryptedStore().setInt("unlocked_level", 12);
        ASSERT_TRUE(folder.plainStore().commit());
        coins = folder.plainStore().get("coins").value();
        // Changing one character in the middle keeps the length and leaves the database sound, so
        // only this value fails its check. The comparison with A makes sure that the character
        // really changes.
        coins[coins.size() / 2] = coins[coins.size() / 2] == 'A' ? 'B' : 'A';
        folder.plainStore().set("coins", coins);
        ASSERT_TRUE(folder.plainStore().commit());
    }
    std::vector<std::pair<std::string, fs::path>> notices;
    {
        DataFolder folder = open();
        folder.reportKeptDamageTo(
            [&](const std::string& key, const fs::path& copy) { notices.emplace_back(key, copy); });
        EXPECT_EQ(folder.encryptedStore().getInt("unlocked_level"), 12);
        EXPECT_EQ(folder.encryptedStore().getInt("coins", 200), 200);
        // The repeated read still gives the fallback but must not bring a second notice.
        EXPECT_EQ(folder.encryptedStore().getInt("coins", 200), 200);
        // This replaces the damaged text in the live store; the copy must keep the old one.
        folder.encryptedStore().setInt("coins", 200);
        ASSERT_TRUE(folder.plainStore().commit());
    }
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].first, "coins");
    EXPECT_EQ(notices[0].second, root / "damaged-1");
    // The copy opens under its own secret, with the damaged value as it was.
    for (const std::string name : {"secret", "preferences.db", "preferences.db-wal"}) {
        // The live file goes even if the copy has none by that name, or a leftover write-ahead log
        // could be paired with the wrong database.
        fs::remove(root / name);
        if (fs::exists(root / "damaged-1" / name)) fs::rename(root / "damaged-1" / name, root / name);
    }
    DataFolder copy = open();
    EXPECT_EQ(copy.encryptedStore().getInt("unlocked_level"), 12);
    EXPECT_EQ(copy.plainStore().get("coins"), coins);
}

TEST_F(DataFolders, WhatStillReadsInADamagedFileIsTakenOver) {
    {
        DataFolder folder = open();
        // So many rows spread over many pages that spoiling a few bytes can touch only part of
        // them.
        for (int i = 0; i < 300; ++i) folder.encryptedStore().setInt(fmt::format("key_{:03}", i), i);
        folder.plainStore().set("current_saved_theme", "_FOREST");
        folder.plainStore().save();
        ASSERT_TRUE(folder.plainStore().commit());
    }
    std::string file = readFile(root / "preferences.db").value();
    // Makes sure that the rows are in the database file itself and that its middle, beyond byte
    // 10000, is far from the header at the front.
    ASSERT_GT(file.size(), 20000U);
    const std::size_t middle = file.size() / 2;
    // A fixed pattern, so each run does the same damage. It begins 7, 138, 13, as 2 * 131 + 7 =
    // 269 and 269 % 256 = 13.
    for (std::size_t i = 0; i < 200; ++i) file[middle + i] = static_cast<char>((i * 131 + 7) % 256);
    ASSERT_TRUE(writeFile(root / "preferences.db", file));

    DataFolder folder = open();
    EXPECT_THAT(folder.damageNotice().value(), HasSubstr("damaged-1"));
    EXPECT_TRUE(readFile(root / "damaged-1/preferences.db") == file);
    int kept = 0;
    for (int i = 0; i < 300; ++i) {
        const int value = folder.encryptedStore().getInt(fmt::format("key_{:03}", i), -1);
        // A key may be lost, but it may not come back with a wrong number.
        EXPECT_TRUE(value == i || value == -1);
        kept += value == i ? 1 : 0;
    }
    // At most 99 of the 300 keys may be lost.
    EXPECT_GT(kept, 200);
    EXPECT_EQ(folder.plainStore().get("current_saved_theme"), "_FOREST");
}

TEST_F(DataFolders, AFailedWriteIsReportedOnceAndTriedAgain) {
    {
        DataFolder folder = open();
        sqlite3* intruder = nullptr;
        sqlite3_open((root / "preferences.db").c_str(), &intruder);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so the folder cannot write while this
        // connection holds it.
        ASSERT_EQ(sqlite3_exec(intruder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        folder.encryptedStore().setInt("coins", 7);
        folder.plainStore().save();
        EXPECT_FALSE(folder.plainStore().commit());
        // Fails like the first but adds no log line, hence the single error at the end.
        EXPECT_FALSE(folder.plainStore().commit());
        // Closing rolls back the open transaction and frees the lock. The next commit then writes
        // the 7 without a new setInt.
        sqlite3_close(intruder);
        EXPECT_TRUE(folder.plainStore().commit());
    }
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_EQ(open().encryptedStore().getInt("coins"), 7);
}

TEST_F(DataFolders, AFolderDeletedUnderTheGameIsMadeAgainWithTheWholeGame) {
    {
        DataFolder folder = open();
        folder.encryptedStore().setInt("coins", 763);
        folder.encryptedStore().setInt("unlocked_level", 9);
        ASSERT_TRUE(folder.plainStore().commit());
        // On Linux, open files outlive their deletion, so writes could go on succeeding into files
        // that no one can open again. The commit has to notice that the folder is gone.
        fs::remove_all(root);

        // Only coins changes after the deletion. The level was committed before it, so finding
        // both later shows that the whole content was written again.
        folder.encryptedStore().setInt("coins", 780);
        EXPECT_TRUE(folder.plainStore().commit());
        EXPECT_TRUE(fs::is_directory(folder.persistent()));
        // The folder made again is this game's, as the first one was.
        EXPECT_THAT([&] { open(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    DataFolder again = open();
    EXPECT_EQ(again.encryptedStore().getInt("coins"), 780);
    EXPECT_EQ(again.encryptedStore().getInt("unlocked_level"), 9);
    EXPECT_EQ(again.damageNotice(), std::nullopt);
}

TEST_F(DataFolders, AFolderThatCannotBeMadeAgainLeavesEverythingUnsaved) {
    DataFolder folder = open();
    folder.encryptedStore().setInt("coins", 763);
    ASSERT_TRUE(folder.plainStore().commit());
    fs::remove_all(root);
    // A plain file at the folder's own path keeps it from being made again.
    ASSERT_TRUE(writeFile(root, "in the way"));

    EXPECT_FALSE(folder.plainStore().commit());
    EXPECT_THAT(folder.plainStore().failure(), HasSubstr("deleted"));
    // The coins had been committed, yet they count as unsaved once their folder is gone.
    EXPECT_THAT(folder.plainStore().unsavedKeys(), testing::Contains("coins"));
    EXPECT_EQ(errors.size(), 1U);

    // With the path free, the next commit writes everything without a new set and clears both the
    // list and the failure text.
    fs::remove(root);
    EXPECT_TRUE(folder.plainStore().commit());
    EXPECT_THAT(folder.plainStore().unsavedKeys(), testing::IsEmpty());
    EXPECT_EQ(folder.plainStore().failure(), "");
}

TEST_F(DataFolders, AFolderMovedUnderTheGameKeepsItsSavesAndLeavesNothingBehind) {
    const fs::path moved = temp.path() / "moved";
    {
        DataFolder folder = open();
        folder.encryptedStore().setInt("coins", 763);
        ASSERT_TRUE(folder.plainStore().commit());
        // Renaming leaves the open files valid, so 780 goes into the moved folder. Unlike a
        // deleted folder, this one must not be made again at the old path.
        fs::rename(root, moved);

        folder.encryptedStore().setInt("coins", 780);
        EXPECT_TRUE(folder.plainStore().commit());
        EXPECT_FALSE(fs::exists(root));
        EXPECT_THAT(errors, testing::ElementsAre(HasSubstr(moved.string())));
    }
    EXPECT_EQ(DataFolder(moved).encryptedStore().getInt("coins"), 780);
}

TEST_F(DataFolders, AStoreFileThatIsNotAFileIsNamedAsWhatItIs) {
    // Each case gives the file to replace, how to make what takes its place, and the words
    // expected. Opening a named pipe can block until the other end is opened, so a careless open
    // there would hang instead of failing.
    const std::vector<std::tuple<std::string, std::function<void(const fs::path&)>, std::string>> cases{
        {"secret", [](const fs::path& path) { fs::create_directory(path); }, "secret is a folder"},
        {"secret", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }, "secret is a named pipe"},
        {"preferences.db", [](const fs::path& path) { fs::create_directory(path); }, "preferences.db is a folder"},
        {"preferences.db", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }, "preferences.db is a named pipe"},
        {"preferences.db", [](const fs::path& path) { fs::create_symlink("/dev/null", path); },
         "preferences.db is a device"},
    };
    for (const auto& [name, make, reason] : cases) {
        SCOPED_TRACE(reason);
        // Starting afresh leaves the replaced file as the only thing wrong.
        fs::remove_all(root);
        storeCoins(40);
        fs::remove(root / name);
        make(root / name);
        EXPECT_THAT([&] { open(); }, testing::ThrowsMessage<std::runtime_error>(AllOf(
                                         HasSubstr(reason), Not(HasSubstr("Permission")), Not(HasSubstr("empty")))));
        // This is refused outright, not moved aside as damage.
        EXPECT_FALSE(fs::exists(root / "damaged-1"));
    }
}

TEST_F(DataFolders, AFullDiskAtStartIsNamedAsThat) {
    const fs::path disk = temp.path() / "disk";
    fs::create_directory(disk);
    // Mounting normally needs root, so without it the test is skipped. The small size lets a few
    // fillers use up the disk.
    if (mount("quorbly-test", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "a small disk cannot be mounted here (" << std::strerror(errno)
                     << "), so a full one is not tried";
    }
    const auto unmount = [&] { umount2(disk.c_str(), MNT_DETACH); };
    // From here the fixture's helpers work on the small disk. The store has to exist before the
    // disk is filled.
    root = disk / "data";
    storeCoins(40);
    // Writing is the loop's condition, so it ends at the first filler that does not fit.
    for (int i = 0; writeFile(disk / fmt::format("filler-{}", i), std::string(4096, 'x')); ++i) {
    }
    EXPECT_THAT([&] { open(); }, testing::ThrowsMessage<std::runtime_error>(
                                     AllOf(HasSubstr("No space left on device"), Not(HasSubstr("disk I/O error")))));
    unmount();
}

}  // namespace
}  // namespace quorbly
