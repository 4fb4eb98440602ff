#include <csignal>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/desktop/storage/data_folder.h"
#include "platform/engine/core/files.h"
#include "support/temp_folder.h"

namespace quorbly {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct EncryptedStore : testing::Test {
    MemoryStore plain;
    StoreSecret secret = randomStoreSecret();
    EncryptedPreferenceStore store{plain, secret};
};

TEST_F(EncryptedStore, EveryTypeComesBackExactlyAndOnlyWithTheSecret) {
    const std::vector<PrefValue> values{true, false, -7, 1797000000.123457, "", std::string{"a secret\0 word", 14}};
    for (const PrefValue& value : values) {
        store.set("key", value);
        EXPECT_THAT(plain.get("key").value(), Not(HasSubstr("secret")));
        EXPECT_EQ(EncryptedPreferenceStore(plain, secret).find("key"), value);
        EXPECT_EQ(EncryptedPreferenceStore(plain, randomStoreSecret()).find("key"), std::nullopt);
    }
}

TEST_F(EncryptedStore, FollowsThePlainStoreUnderneath) {
    store.setInt("coins", 5);
    EncryptedPreferenceStore(plain, secret).setInt("coins", 6);
    EXPECT_EQ(store.getInt("coins"), 6);
    plain.clear();
    EXPECT_EQ(store.getInt("coins", -1), -1);
    store.setInt("coins", 6);
    EXPECT_TRUE(plain.has("coins"));
}

TEST_F(EncryptedStore, ATamperedOrMistypedValueReadsAsTheFallback) {
    store.setInt("score", 9999);
    for (const std::string& forged : {plain.get("score").value(), std::string{"AAAA"}, std::string{"9999"}, {}}) {
        plain.set("coins", forged);
        EXPECT_EQ(store.getInt("coins", 200), 200);
    }
    for (const PrefValue& other : std::vector<PrefValue>{"12", 1.5, 1e12, true}) {
        store.set("coins", other);
        EXPECT_EQ(store.getInt("coins", 200), 200);
    }
    EXPECT_EQ(store.getDouble("score"), 9999);
}

struct DataFolders : testing::Test {
    DataFolder open() {
        return DataFolder(root, Log([this](Log::Level, auto line) { errors.emplace_back(line); }));
    }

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
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");

    DataFolder folder = open();
    EXPECT_EQ(folder.encryptedStore().getInt("coins"), 150);
    EXPECT_FALSE(folder.plainStore().has("wiped"));
    EXPECT_FALSE(folder.plainStore().has("erased"));
    EXPECT_EQ(folder.damageNotice(), std::nullopt);
}

TEST_F(DataFolders, BelongsToOneGameAndOneUser) {
    const DataFolder first = open();
    EXPECT_THAT([&] { open(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_EQ(fs::status(root / "secret").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DataFolders, ADamagedStoreIsMovedAsideAndNeverOverwritten) {
    const std::string garbage(5000, 'x');
    storeCoins(1);
    ASSERT_TRUE(writeFile(root / "preferences.db", garbage));
    EXPECT_THAT(open().damageNotice().value(), HasSubstr("damaged-1"));

    storeCoins(2);
    const std::optional<std::string> orphaned = readFile(root / "preferences.db");
    fs::remove(root / "secret");
    EXPECT_THAT(open().damageNotice().value(), HasSubstr("damaged-2"));

    storeCoins(3);
    EXPECT_EQ(open().encryptedStore().getInt("coins"), 3);
    EXPECT_EQ(readFile(root / "damaged-1/preferences.db"), garbage);
    EXPECT_EQ(readFile(root / "damaged-2/preferences.db"), orphaned);
    EXPECT_EQ(errors.size(), 2U);
}

TEST_F(DataFolders, AFailedWriteIsReportedOnceAndTriedAgain) {
    {
        DataFolder folder = open();
        sqlite3* intruder = nullptr;
        sqlite3_open((root / "preferences.db").c_str(), &intruder);
        ASSERT_EQ(sqlite3_exec(intruder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        folder.encryptedStore().setInt("coins", 7);
        folder.plainStore().save();
        EXPECT_FALSE(folder.plainStore().commit());
        EXPECT_FALSE(folder.plainStore().commit());
        sqlite3_close(intruder);
        EXPECT_TRUE(folder.plainStore().commit());
    }
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_EQ(open().encryptedStore().getInt("coins"), 7);
}

}  // namespace
}  // namespace quorbly
