/*
 * Checks the services that lean on the host system: settings read from JSON files, data and config
 * folders found through environment variables, analytics events written to disk, and requests to
 * the desktop. Each test builds its own objects, and the files it writes go under a TempFolder.
 * Environment variables belong to the whole process, so the folder test holds a SavedEnvironment
 * that puts them back for the tests after it. Failures are checked by their visible result: the
 * text of an exception, a count of log entries or a false return.
 */
#include <cstdlib>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pwd.h>
#include <unistd.h>

#include "platform/desktop/device/desktop_device.h"
#include "platform/desktop/system/folders.h"
#include "platform/engine/core/files.h"
#include "platform/services/analytics/analytics_file.h"
#include "platform/services/settings/settings.h"
#include "state/device/analytics_script.h"
#include "state/text/strings.h"
#include "support/temp_folder.h"

namespace quorbly {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Loads the shipped settings with the given JSON text laid over them. The result is built before
// temp is destroyed, so the file exists for the whole load. A failed write is recorded without
// stopping, since ASSERT macros need a void function.
Settings settingsWith(std::string_view overrides) {
    const TempFolder temp;
    EXPECT_TRUE(writeFile(temp.path() / "mine.json", overrides));
    return loadSettings(assetFolder() / "settings.json", temp.path() / "mine.json");
}

TEST(Settings, ThePlayersFileReplacesOnlyWhatItNames) {
    const Settings shipped = loadSettings(assetFolder() / "settings.json", "/no/such/file");
    const Settings mine = settingsWith(R"({"server": "http://a", "promotedApps": {"numbrook": {"packageId": "n"}}})");
    EXPECT_EQ(shipped.server, "");
    EXPECT_EQ(mine.server, "http://a");
    // storeId joins the new packageId to the shipped referrer, so naming one field of a nested
    // object keeps its siblings.
    EXPECT_EQ(mine.promotedApps.numbrook.storeId(), "n&referrer=" + shipped.promotedApps.numbrook.referrer);
    EXPECT_EQ(mine.supportEmail, shipped.supportEmail);
    EXPECT_EQ(settingsWith(R"({"promotedApps": {"tessaly": {}}, "adUnits": {}})").adUnits.admobBanner,
              shipped.adUnits.admobBanner);
}

TEST(Settings, AMistakeNamesTheFileButNoValue) {
    // In turn a string that never ends, a name no setting has and a number where text belongs,
    // since each kind of error could quote its input in a different way.
    for (const char* text : {R"({"dictionaryKey": "31337)", R"({"dictionaryKy": "31337"})", R"({"server": 31337})"}) {
        EXPECT_THAT([&] { settingsWith(text); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("mine.json"), Not(HasSubstr("31337")))));
    }
}

TEST(Settings, AFileThatCannotBeUsedSaysWhatIsWrongWithIt) {
    struct Case {
        const char* text;  ///< Null for a folder in the file's place.
        const char* says;
    };
    // An empty object is refused where a plain value belongs, as in {"server": {}}, and under an
    // unknown name, though the first test accepts it for adUnits.
    const std::vector<Case> cases{
        {"", "is empty"},
        {" \n", "is empty"},
        {R"({"server": "a",})", "is not valid JSON"},
        {R"(["server"])", "must hold a JSON object"},
        {nullptr, "is a folder"},
        {R"({"server": 7})", "/server is of the wrong type"},
        {R"({"server": {"a": "b"}})", "/server is of the wrong type"},
        {R"({"adUnits": "x"})", "/adUnits is of the wrong type"},
        {R"({"promotedApps": {"tessaly": 3}})", "/promotedApps/tessaly is of the wrong type"},
        {R"({"adUnits": {"nothing": "x"}})", "there is no setting /adUnits/nothing"},
        {R"({"server": null})", "/server is of the wrong type"},
        {R"({"server": []})", "/server is of the wrong type"},
        {R"({"server": {}})", "/server is of the wrong type"},
        {R"({"adUnits": null})", "/adUnits is of the wrong type"},
        {R"({"nothing": {}})", "there is no setting /nothing"},
    };
    for (const Case& each : cases) {
        const TempFolder temp;
        const std::filesystem::path file = temp.path() / "mine.json";
        if (each.text) {
            ASSERT_TRUE(writeFile(file, each.text));
        } else {
            std::filesystem::create_directory(file);
        }
        EXPECT_THAT([&] { loadSettings(assetFolder() / "settings.json", file); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file.string()), HasSubstr(each.says))))
            << (each.text ? each.text : "a folder");
    }
}

/// Puts the variables back as they were, set or not, whatever the test did to them.
class SavedEnvironment {
public:
    // Copies each value at once, as the string from getenv may be overwritten by a later setenv.
    // An unset variable is kept as nullopt, apart from one set to an empty string.
    explicit SavedEnvironment(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>{value} : std::nullopt);
        }
    }
    SavedEnvironment(const SavedEnvironment&) = delete;
    SavedEnvironment& operator=(const SavedEnvironment&) = delete;
    // Runs also when a failed ASSERT leaves the test early.
    ~SavedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Folders, WithoutHomeTheUserDatabaseNamesTheHomeFolder) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const SavedEnvironment saved{"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    // The cast gives the list one element type, as nullptr beside string literals would stop the
    // loop from deducing it.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative"}) {
        if (home) {
            setenv("HOME", home, 1);
        } else {
            unsetenv("HOME");
        }
        EXPECT_EQ(defaultDataFolder(), std::filesystem::path{user->pw_dir} / ".local/share/quorbly");
    }
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(configFolder(), "/home/someone/.config/quorbly");
    // A relative variable is no place to write to, so the home folder's is taken.
    setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(configFolder(), "/home/someone/.config/quorbly");
    setenv("XDG_CONFIG_HOME", "/etc/mine", 1);
    EXPECT_EQ(configFolder(), "/etc/mine/quorbly");
}

TEST(Analytics, AFileKeepsTheNewestLinesWithinItsBound) {
    constexpr std::uintmax_t kBound = 300;
    const TempFolder temp;
    const ManualClock clock;
    AnalyticsFile backend(temp.path() / "logs/events", clock, kBound);
    for (int coins = 1; coins <= 50; ++coins) ASSERT_TRUE(backend.send({"earn", "coins", std::to_string(coins)}));

    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator(temp.path() / "logs")) {
        EXPECT_LE(file.file_size(), kBound);
        ++files;
    }
    // Two files of at most 300 bytes hold 600 at most, less than fifty JSON lines need, so the
    // older lines must have gone.
    EXPECT_EQ(files, 2);
    const auto lines = CUtils::BuildListFromString(readFile(temp.path() / "logs/events").value(), '\n');
    EXPECT_EQ(nlohmann::json::parse(lines.back())["parameters"]["coins"], "50");
}

TEST(Analytics, AFailingBackEndIsLoggedAndDoesNotStopTheOther) {
    const ManualClock clock;
    // /dev/null is no folder, so nothing can be created beneath it and writes there fail even for
    // root.
    AnalyticsFile broken("/dev/null/events", clock);
    RecordingAnalytics hosted;
    int errors = 0;
    const Log log([&](auto, auto) { ++errors; });
    AnalyticsScript analytics(broken, hosted, log);

    analytics.SendEvent("shop_visit", "shop", 1);
    analytics.SendDev("UserController", "Re_authenticating");
    analytics.SendUserProperties("session_count", 3);
    // The SendDev call adds nothing to hosted.events, and the three calls together leave two log
    // entries, not three.
    EXPECT_THAT(hosted.events, ElementsAre(AnalyticsEvent{"shop_visit", "shop", "1"}));
    EXPECT_EQ(hosted.properties["session_count"], "3");
    EXPECT_EQ(errors, 2);
}

TEST(DesktopDevice, RefusesWhatIsNotALinkOrAPackage) {
    DesktopDevice device("id", "");
    for (const char* url : {"--help", "/usr/bin/env", "file:///etc/passwd", ""}) EXPECT_FALSE(device.openUrl(url));
    EXPECT_FALSE(device.launchApp("../applications/anything"));
    EXPECT_TRUE(device.reachable());
}

}  // namespace
}  // namespace quorbly
