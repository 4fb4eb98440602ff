#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
    EXPECT_EQ(mine.promotedApps.numbrook.storeId(), "n&referrer=" + shipped.promotedApps.numbrook.referrer);
    EXPECT_EQ(mine.supportEmail, shipped.supportEmail);
}

TEST(Settings, AMistakeNamesTheFileButNoValue) {
    for (const char* text : {R"({"dictionaryKey": "31337)", R"({"dictionaryKy": "31337"})", R"({"server": 31337})"}) {
        EXPECT_THAT([&] { settingsWith(text); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("mine.json"), Not(HasSubstr("31337")))));
    }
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
    EXPECT_EQ(files, 2);
    const auto lines = CUtils::BuildListFromString(readFile(temp.path() / "logs/events").value(), '\n');
    EXPECT_EQ(nlohmann::json::parse(lines.back())["parameters"]["coins"], "50");
}

TEST(Analytics, AFailingBackEndIsLoggedAndDoesNotStopTheOther) {
    const ManualClock clock;
    AnalyticsFile broken("/dev/null/events", clock);
    RecordingAnalytics hosted;
    int errors = 0;
    const Log log([&](auto, auto) { ++errors; });
    AnalyticsScript analytics(broken, hosted, log);

    analytics.SendEvent("shop_visit", "shop", 1);
    analytics.SendDev("UserController", "Re_authenticating");
    analytics.SendUserProperties("session_count", 3);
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
