/*
 * Checks the content files, remote settings and word definitions that a device gets from the
 * backend. Most tests make a device on the fixture's embedded backend and call `send`, which runs
 * frames until the answer is there. Two tests build a Backend of their own instead, one to change
 * its settings file and one to give it a dictionary key. The three suite names are aliases of one
 * fixture class, and a new fixture is built for each test, so no state passes between them.
 */
#include "backend_fixture.h"
#include "platform/engine/core/files.h"
#include "platform/services/transport/in_process.h"
#include "support/temp_folder.h"

namespace quorbly {
namespace {

using Content = BackendFixture;
using RemoteValues = BackendFixture;
using Dictionary = BackendFixture;

TEST_F(Content, TheMainConfigurationListsEveryShippedFileButTheVersion) {
    TestDevice& device = newDevice();
    const Json addresses = Json::parse(send(device, {.url = device.hosted.contentUrl("main_config.json")}).body);
    ASSERT_EQ(addresses.size(), 9u);
    EXPECT_EQ(addresses["WordHits"], device.hosted.contentUrl("pvp_data.json"));
    for (const std::string url : addresses) {
        // Takes the file name after the last slash, so an address ending in "/pvp_data.json" is
        // compared with GameData/pvp_data.json. A file that cannot be read gives no value, which
        // equals no body, so the check fails.
        const auto shipped = readFile(assetFolder() / "GameData" / url.substr(url.rfind('/') + 1));
        EXPECT_TRUE(send(device, {.url = url}).body == shipped) << url;
    }
}

TEST_F(Content, NothingOutsideTheFolderIsServed) {
    TestDevice& device = newDevice();
    // A parent folder, the same with an encoded slash, an absolute path, no name, a bare extension
    // and a missing file all get the same answer, which does not tell them apart.
    for (const char* name : {"../settings.json", "..%2fsettings.json", "/etc/passwd", "", ".json", "absent.json"}) {
        const HttpResponse response = send(device, {.url = device.hosted.contentUrl(name)});
        EXPECT_EQ(response.error, "HTTP 404: no such content file") << name;
    }
}

TEST_F(Content, TheNetworkCanBeSlowedBrokenOrSwitchedOff) {
    TestDevice& device = newDevice();
    const HttpRequest version{.url = device.hosted.contentUrl("version_config.json")};
    // The delay is measured on the manual clock: 3 s take 188 frames of 16 ms, and hardly any real
    // time.
    device.connection.conditions().delay = 3s;
    const UtcTime asked = clock.utc();
    EXPECT_TRUE(send(device, version).ok());
    EXPECT_GE(clock.utc() - asked, 3s);

    // Only addresses with this ending fail: pvp_data.json matches and version_config.json does
    // not, so the second request shows that the rest still works.
    device.connection.conditions().fails = [](const HttpRequest& each) { return each.url.ends_with("data.json"); };
    EXPECT_FALSE(send(device, {.url = device.hosted.contentUrl("pvp_data.json")}).ok());
    EXPECT_TRUE(send(device, version).ok());
    device.connection.setOnline(false);
    EXPECT_FALSE(send(device, version).ok());
}

TEST_F(RemoteValues, TheShippedOnesAreThereBeforeTheFirstFrameAndOverridesOutlastAFetch) {
    RemoteSettings& settings = newDevice().hosted.remoteSettings();
    EXPECT_TRUE(settings.getBool("enable_multiplayer"));
    // The default passed is the opposite of the expected value, so a missing setting would fail
    // the check. The same is done after the frames below.
    EXPECT_FALSE(settings.getBool("enable_fb", true));
    EXPECT_TRUE(settings.setOverride("enable_multiplayer", "false"));
    // A text that does not parse is refused and leaves the setting as it was, which the last line
    // of the test confirms.
    EXPECT_FALSE(settings.setOverride("enable_wordnik", "{"));
    runFrames();
    EXPECT_FALSE(settings.getBool("enable_multiplayer", true));
    EXPECT_TRUE(settings.getBool("enable_wordnik"));
}

TEST_F(RemoteValues, TheLastGoodOnesSurviveARestartAndABadAnswer) {
    const TempFolder folder;
    const auto file = folder.path() / "settings.json";
    backend::Backend server({.settingsFile = file});
    InProcessHttp http(server);
    MemoryStore store;
    const std::string url = std::string(kEmbeddedAddress) + wire::kSettingsPath;
    // Each pass builds new settings on the same `store`, so the store alone carries values from
    // one to the next. The second pass fetches an answer that is not JSON, and it must not replace
    // what the first one stored.
    for (const char* text : {R"({"wait": 2.5, "count": 3, "huge": 1e30, "gift": "x"})", "nonsense"}) {
        ASSERT_TRUE(writeFile(file, text));
        RemoteSettings settings(http, url, store);
        settings.fetch();
        http.pump();
    }
    // This one never fetches. Its shipped text says count 9, yet 3 is expected, so stored values
    // go before shipped ones.
    const RemoteSettings restarted(http, url, store, R"({"count": 9})");
    EXPECT_EQ(restarted.getFloat("wait"), 2.5f);
    EXPECT_EQ(restarted.getInt("count"), 3);
    // 1e30 does not fit an int and "x" is no number, so both give the caller's default.
    EXPECT_EQ(restarted.getInt("huge", -1), -1);
    EXPECT_EQ(restarted.getInt("gift", -1), -1);
    EXPECT_EQ(restarted.getString("absent", "default"), "default");
}

TEST_F(Dictionary, TheCommonestSenseOfTheBaseFormComesFirst) {
    TestDevice& device = newDevice();
    const std::array<std::string, 3> cases[] = {
        {"cup", "cup", "A small open container"},
        {"CUPS", "cup", "A small open container"},
        {"eat", "eat", "Take in solid food."},
        {"ate", "eat", "Take in solid food."},
        {"run", "run", "Move fast"},
        {"geese", "goose", "Web-footed"},
        {"hoping", "hope", "Expect and wish."},
        {"was", "be", "Have the quality of being"},
        {"taller", "tall", "Great in vertical"},
        {"owner", "owner", "(law) someone who owns"},
        {"zymurgy", "zymurgy", "The branch"},
        {"aardvark", "aardvark", "Nocturnal"},
        {"who", "who", "What person"},
        {"your", "your", "Belonging to the person"},
    };
    // Case and inflection are removed before the lookup: CUPS is answered as cup, geese as goose
    // and was as be, while owner stays a word of its own. An empty list makes `at(0)` throw, which
    // fails the test.
    for (const auto& [word, base, start] : cases) {
        const Json first = Json::parse(send(device, device.hosted.definitionsRequest(word, "limit=5")).body).at(0);
        EXPECT_EQ(first["word"], base) << word;
        EXPECT_THAT(first["text"].get<std::string>(), testing::StartsWith(start)) << word;
    }
    for (const char* word : {"zzzzq", "", "../x", "a b"}) {
        EXPECT_EQ(send(device, device.hosted.definitionsRequest(word, "")).status, wire::kNotFound) << word;
    }
}

// The request goes straight to `handle`, without a device or a transport. The same request is sent
// twice, and the header is the only difference between refusal and answer.
TEST_F(Dictionary, AKeyThatIsSetIsChecked) {
    backend::Backend keyed({.dictionaryKey = "abc"});
    wire::Request request{.target = "/v4/word.json/cup/definitions?"};
    EXPECT_EQ(keyed.handle(request).status, wire::kUnauthorized);
    request.headers["api_key"] = "abc";
    EXPECT_EQ(keyed.handle(request).status, wire::kOk);
}

}  // namespace
}  // namespace quorbly
