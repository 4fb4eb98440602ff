/*
 * Covers the game's content files from parsing to updating over the network. The fixture's folders
 * play fixed parts: published is what the server offers, staging holds a download in progress, and
 * saved holds the set that a later start may use. A GameRun stands for one start of the app, and
 * the tests chain several, since a downloaded set takes effect at the start after it. Readers and
 * Configuration look at how one run uses the files, ContentUpdate at broken or partial downloads
 * over a simulated network, and ContentFromARealServer repeats the main cases over real HTTP.
 */
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/desktop/network/curl_http.h"
#include "platform/engine/core/files.h"
#include "state/content/apply_config.h"
#include "state/content/json_utils.h"
#include "state/content/parsers.h"
#include "state/readers/feature_readers.h"
#include "state/readers/puzzle_readers.h"
#include "state/updates/app_version_check.h"
#include "state/updates/json_manager.h"
#include "state_fixture.h"
#include "support/server_process.h"

namespace quorbly {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The start must take exactly this many frames whether the server answers, is slow or cannot be
// reached; a change to the start-up steps changes this number too.
constexpr int kFramesToHandOver = 8;
// The letters carry a space and a quoted word, which must come out as WEN, and the trailing bar in
// the answers must not yield an empty third answer.
constexpr const char* kOnePuzzle =
    R"({"cat": [{"levels": [{"words": [{"wn": 1, "w": " \"WEN\"", "s": "NEW|WE|"}]}]}]})";
// The version file has to stay first, because one test skips it by position.
constexpr const char* kSetFiles[] = {
    "version_config",    "game_skeleton", "mission_data", "game_config",           "game_data",
    "daily_puzzle_data", "iap_config",    "pvp_data",     "daily_dictionary_data", "first_names"};

void put(const fs::path& folder, std::string_view name, std::string_view text) {
    ASSERT_TRUE(writeFile(folder / JsonUtils::fileName(name), text));
}

/// A set whose puzzle files hold one puzzle each.
void putNewerSet(const fs::path& folder) {
    fs::create_directories(folder);
    // Copying without an overwrite option fails on a file that exists, so the folder must not hold
    // these files yet.
    for (const char* name : kSetFiles) fs::copy(assetFolder() / "GameData" / JsonUtils::fileName(name), folder);
    // 900 is meant to exceed the built-in version; a saved set with the built-in version does not
    // count as an update.
    put(folder, "version_config", R"({"ver": 900, "appver": 1})");
    for (const char* name : {"game_data", "daily_puzzle_data", "pvp_data"}) put(folder, name, kOnePuzzle);
}

bool playsNewerSet(GameRun& run) {
    // WEN comes from kOnePuzzle, so the first word tells which set is being played.
    return run.engine.instance<GameData_Deserialize>().Get_Word_Data(0, 0, 0)->letters() == "WEN";
}

bool holdsFiles(const fs::path& folder) {
    return fs::exists(folder) && !fs::is_empty(folder);
}

/// Runs the content manager's start-up as the loader does; answers the frames that passed before the hand-over.
int startUp(GameRun& run) {
    // Shared ownership keeps the flag alive for a callback that comes after this function has
    // given up.
    auto handedOver = std::make_shared<bool>(false);
    run.engine.instance<JsonManager>().begin({{}, {run, [handedOver](bool) { *handedOver = true; }}});
    int frames = 0;
    // Gives up at 100 frames, so a result of 100 can mean that no hand-over came.
    for (; !*handedOver && frames < 100; ++frames) run.frames(1);
    return frames;
}

TEST(Parsers, RefuseWhatTheGameCouldNotUse) {
    // Each text must be refused by all the parsers. Beside broken or empty input there are numbers
    // such as 1e99, too large for an integer, and a puzzle whose answer list is a lone bar and so
    // holds no word.
    for (const char* text :
         {"", "<html>", "[]", "{}", R"({"cat": []})", R"({"cat": 3})", R"({"cat": [null]})",
          R"({"cat": [{"tl": 1, "levels": []}]})",
          R"({"cat": [{"tl": 1e99, "p": 1e99, "levels": [{"tw": 1, "words": [{"w": "A", "s": "A"}]}]}]})",
          R"({"cat": [{"tl": 2, "levels": [{"tw": 1, "words": [{"w": "A", "s": "|"}]}]}]})"}) {
        EXPECT_FALSE(parsePuzzles(text) || parseSkeleton(text) || parseGameConfig(text) || parseMissions(text) ||
                     parseDictionary(text) || parseShop(text) || parseVersion(text))
            << text;
    }
    const Words puzzle = parsePuzzles(kOnePuzzle).value().cat[0].levels[0].words[0];
    EXPECT_EQ(puzzle.wn, "1");
    EXPECT_THAT(puzzle.answers(), ElementsAre("NEW", "WE"));
    EXPECT_THAT(puzzle.extraWords(), IsEmpty());
}

using Readers = StateTest;

TEST_F(Readers, AnnounceOnceAfterTheirMakerCouldSubscribe) {
    GameRun run(*this);
    auto& daily = run.engine.instance<Puzzle_Deserialize>();
    run.engine.instance<GameSkeleton_Deserialize>();
    std::vector<int> totals;
    const auto noteTotal = [&] { totals.push_back(run.prefs.totalWords_Puzzle()); };
    // Subscribed before the announcement, this callback must wait for the frames below. The second
    // call comes after the announcement and must still be answered, so the total is noted exactly
    // twice.
    daily.whenParsed(run, noteTotal);
    run.frames(3);
    daily.whenParsed(run, noteTotal);

    EXPECT_GT(daily.Total_PuzzleWords(), 1);
    EXPECT_EQ(totals, std::vector(2, daily.Total_PuzzleWords()));
    EXPECT_EQ(hostedAnalytics.properties["session_count"], "1");
}

TEST_F(Readers, NeverReadOutsideTheContent) {
    GameRun run(*this);
    const auto& summary = run.engine.instance<GameSkeleton_Deserialize>();
    const auto& game = run.engine.instance<GameData_Deserialize>();
    // The count is one more than the last valid index, which makes it the smallest index out of
    // range.
    const int beyond = summary.Total_Categories();
    run.prefs.Unlocked_Category.set(beyond);

    EXPECT_EQ(summary.Get_UnlockedCategory_Name(), summary.Get_Categories().back().name);
    EXPECT_EQ(summary.Total_Words(0, 99), summary.Get_Levels(0).back().tw);
    // Comparing addresses shows that an index too large yields the last word itself, and the line
    // below that a negative one yields the first.
    EXPECT_EQ(game.Get_Word_Data(beyond, 999, 999), &game.Get_Categories().back().levels.back().words.back());
    EXPECT_EQ(game.Get_Word_Data(-1, -1, -1), game.Get_Word_Data(0, 0, 0));
}

TEST_F(Readers, ADamagedSavedFileGivesWayToTheBuiltInOne) {
    putNewerSet(saved);
    // An empty file, one cut off in the middle, and one that is valid JSON but has no categories.
    for (const char* text : {"", "{\"cat\": [", R"({"cat": []})"}) {
        put(saved, "game_data", text);
        put(saved, "pvp_data", text);
        GameRun run(*this);
        EXPECT_FALSE(playsNewerSet(run));
        EXPECT_GT(run.engine.instance<PVP_Deserialize>().Total_PVPWords(), 1);
        // The daily file was not damaged, so it is still taken from the saved set with its single
        // puzzle; each file falls back on its own.
        EXPECT_EQ(run.engine.instance<Puzzle_Deserialize>().Total_PuzzleWords(), 1);
        run.frames(1);
        EXPECT_TRUE(run.engine.instance<GameData_Deserialize>().IsParsed());
    }
}

TEST_F(Readers, WithoutTheirFileOnlyTheEssentialOnesFallBack) {
    putNewerSet(saved);
    GameRun run(*this);
    // The run must have settled on the saved set before the folder goes. The readers made below
    // then look for files that are no longer there.
    ASSERT_TRUE(run.ctx.content.hasUpdatedBefore());
    fs::remove_all(saved);

    const auto& daily = run.engine.instance<Puzzle_Deserialize>();
    run.frames(1);
    // The daily puzzles, the skeleton and the shop stay empty and answer with null or 0, while the
    // words and the configuration come from the built-in files.
    EXPECT_FALSE(daily.IsParse());
    EXPECT_EQ(daily.Get_Puzzle_Word_Data(0, 0, 0), nullptr);
    EXPECT_EQ(run.engine.instance<GameSkeleton_Deserialize>().Total_Words(0, 0), 0);
    EXPECT_FALSE(Shop_Deserialize(run.ctx).IsParseDone());
    EXPECT_FALSE(playsNewerSet(run));
    EXPECT_TRUE(run.engine.instance<ConfigController>().GAME_CONFIG);
}

using Configuration = StateTest;

TEST_F(Configuration, ReplacesWhatItNamesAndKeepsTheRest) {
    putNewerSet(saved);
    put(saved, "game_config", R"({"game_config": {"free_spin": 9, "notification_config": {"spin_msg": []},
        "coin_offers_config": {"beginner_pack_coins_limit": 77, "hint_cost_coin": 11, "new_hint_cost_coin": 22}}})");
    for (const bool newUser : {false, true}) {
        GameRun run(*this);
        run.prefs.isNewUser.set(newUser);
        int hintCostWhenAnnounced = 0;
        // Noted inside the handler, because listeners must find the new constants already in place
        // when the event arrives.
        run.ctx.events.configurationRead.connect(run, [&] { hintCostWhenAnnounced = run.ctx.consts.HINT_COST; });
        run.engine.instance<ConfigController>();

        // The file names both costs: 11 goes to a player who is not new and 22 to a new one.
        EXPECT_EQ(hintCostWhenAnnounced, newUser ? 22 : 11);
        EXPECT_EQ(encrypted.getInt("default_Currency"), 77);
        EXPECT_EQ(run.prefs.TotalSpinFreeTurn(), 9);
        EXPECT_EQ(run.ctx.consts.SPECIAL_HINT_COST, 80);
        // The file gives an empty list of messages, which must not replace the four that are
        // there.
        EXPECT_EQ(run.ctx.consts.Spin_Msg.size(), 4U);
    }
}

TEST_F(Configuration, AThemeListMustBeLongEnoughAndEndsAtABadEntry) {
    GameRun run(*this);
    const auto themesAfter = [&](std::vector<std::string> entries) {
        GameConfig config;
        config.coin_offers_config.themes = std::move(entries);
        applyConfig(run.ctx, config);
        return run.ctx.consts.Themes;
    };
    // A list of one entry is too short and leaves the seven themes as they were. In the longer
    // list the third entry repeats the number 3, and the result ends with the two before it.
    EXPECT_EQ(themesAfter({"0|_SEA"}).size(), 7U);
    EXPECT_THAT(themesAfter({"0|_SEA", "3|_SNOW", "3|_NIGHT", "4|a", "5|b", "6|c", "7|d"}),
                ElementsAre(ThemeUnlock{0, "_SEA"}, ThemeUnlock{3, "_SNOW"}));
}

struct ContentUpdate : StateTest {
    // Every update test starts with a newer set on the server; a test changes it or breaks the
    // transfer to get its own case.
    ContentUpdate() { putNewerSet(published); }

    void playOnce(std::function<bool(const HttpRequest&)> fails = {}) {
        GameRun run(*this);
        run.network.conditions().fails = std::move(fails);
        startUp(run);
        // The hand-over does not wait for the download, so the run needs this extra time to finish
        // it or give up.
        run.wait(1);
    }

    void expectNothingChanged() {
        EXPECT_FALSE(holdsFiles(saved));
        EXPECT_FALSE(holdsFiles(staging));
    }
};

TEST_F(ContentUpdate, ANewerSetIsInUseFromTheNextStart) {
    // What an earlier run left in staging must be cleared and must not travel into the saved set
    // with the new files.
    put(staging, "left_by_a_killed_run", "{}");
    {
        GameRun first(*this);
        startUp(first);
        first.wait(1);
        // The first run has downloaded the set but goes on playing the one it started with.
        EXPECT_FALSE(playsNewerSet(first));
    }
    EXPECT_FALSE(holdsFiles(staging));
    EXPECT_FALSE(fs::exists(saved / "left_by_a_killed_run.json"));

    GameRun second(*this);
    int requests = 0;
    // The condition is never true, so no request fails and each one is merely counted.
    second.network.conditions().fails = [&](const HttpRequest&) { return ++requests < 0; };
    startUp(second);
    second.wait(1);
    EXPECT_TRUE(playsNewerSet(second));
    EXPECT_EQ(requests, 1) << "only the app's version is checked";
}

TEST_F(ContentUpdate, ADownloadBrokenAtAnyFileChangesNothing) {
    playOnce([](const HttpRequest& request) { return request.url.ends_with("/main_config.json"); });
    expectNothingChanged();
    for (const char* name : kSetFiles) {
        SCOPED_TRACE(name);
        const std::string file = JsonUtils::fileName(name);
        // The slash makes the whole file name match, so a name that ends in another file's name is
        // not caught.
        playOnce([&](const HttpRequest& request) { return request.url.ends_with('/' + file); });
        expectNothingChanged();

        const std::string sound = readFile(published / file).value();
        // Half a file arrives without any network error, so it has to be refused for its content.
        put(published, name, sound.substr(0, sound.size() / 2));
        playOnce();
        expectNothingChanged();
        put(published, name, sound);
    }
}

TEST_F(ContentUpdate, ASetThatCannotBeMovedWholeIsNeverPlayed) {
    putNewerSet(saved);
    // The lower version makes the published set the newer one, so that the download goes ahead.
    put(saved, "version_config", R"({"ver": 0.5})");
    fs::remove(saved / "iap_config.json");
    // A folder that is not empty now stands where the file should go, so the new set cannot be
    // moved over whole. The mixture left behind must not count as an update.
    put(saved / "iap_config.json", "in_the_way", "{}");
    playOnce();
    EXPECT_FALSE(GameRun(*this).ctx.content.hasUpdatedBefore());
}

TEST_F(ContentUpdate, ASavedSetCountsOnlyWhenCompleteAndNewer) {
    putNewerSet(saved);
    EXPECT_TRUE(GameRun(*this).ctx.content.hasUpdatedBefore());
    for (const char* name : kSetFiles) {
        SCOPED_TRACE(name);
        const fs::path file = saved / JsonUtils::fileName(name);
        // One file at a time is taken out and put back, which shows that each of them is needed
        // for the set to count.
        fs::rename(file, staging.parent_path() / "aside");
        EXPECT_FALSE(GameRun(*this).ctx.content.hasUpdatedBefore());
        fs::rename(staging.parent_path() / "aside", file);
    }
    // Neither the built-in version, which is not newer, nor text that is no version at all may
    // pass.
    for (const std::string& version : {readFile(assetFolder() / "GameData/version_config.json").value(), {"junk"}}) {
        put(saved, "version_config", version);
        EXPECT_FALSE(GameRun(*this).ctx.content.hasUpdatedBefore());
    }
}

/// The embedded backend, with one file left out of the list of the main configuration.
class LeavesOneOut final : public Http, public Tracked {
public:
    LeavesOneOut(backend::Backend& backend, std::string fileName) : inner_(backend), fileName_(std::move(fileName)) {}

    void send(HttpRequest request, Callback<HttpResponse> onAnswer) override {
        // Other requests go through unchanged; the answer listing the files is the one that is
        // rewritten.
        if (!request.url.ends_with("/main_config.json")) return inner_.send(std::move(request), std::move(onAnswer));
        inner_.send(std::move(request), {*this, [this, onAnswer](HttpResponse answer) {
                                             nlohmann::json list = nlohmann::json::parse(answer.body);
                                             for (const auto& [field, address] : list.items()) {
                                                 if (address.get<std::string>().ends_with('/' + fileName_)) {
                                                     list.erase(field);
                                                     // The loop must end here, because erasing the entry
                                                     // invalidates the iterator that it runs on.
                                                     break;
                                                 }
                                             }
                                             answer.body = list.dump();
                                             onAnswer(std::move(answer));
                                         }});
    }
    void pump() override { inner_.pump(); }

private:
    InProcessHttp inner_;
    std::string fileName_;
};

TEST_F(ContentUpdate, ASetIsTakenOnlyWhenItsListNamesEveryFile) {
    // Starts at the second name, which leaves the version file out of the cases.
    for (const char* name : std::span{kSetFiles}.subspan(1)) {
        SCOPED_TRACE(name);
        const std::string file = JsonUtils::fileName(name);
        // What an earlier download left, which must not pass for a part of this one.
        fs::create_directories(saved);
        fs::copy_file(assetFolder() / "GameData" / file, saved / file);
        {
            GameRun run(*this, std::make_unique<LeavesOneOut>(backend, file), kEmbeddedAddress);
            startUp(run);
            run.wait(1);
        }
        // The copy left in saved matches the missing name, so without a check of the list the set
        // would look complete.
        EXPECT_FALSE(GameRun(*this).ctx.content.hasUpdatedBefore());
        EXPECT_FALSE(fs::exists(saved / "version_config.json"));
        EXPECT_FALSE(holdsFiles(staging));
        // Clears the leftover, since copying the next file expects an empty place.
        fs::remove_all(saved);
    }
}

TEST_F(ContentUpdate, TheStartNeverWaitsForTheServer) {
    // A working network, a device that is offline, and answers that take an hour must all give the
    // same frame count.
    for (const NetworkConditions& conditions : {NetworkConditions{}, {.online = false}, {.delay = 1h}}) {
        GameRun run(*this);
        device.setOnline(conditions.online);
        run.network.conditions() = conditions;
        EXPECT_EQ(startUp(run), kFramesToHandOver);
    }
}

struct ContentFromARealServer : ContentUpdate {
    GameRun startGame() { return {*this, std::make_unique<CurlHttp>(), server.address()}; }

    /// Plays until the download has been applied or given up.
    void playThroughTheDownload() {
        GameRun run = startGame();
        EXPECT_EQ(startUp(run), kFramesToHandOver);
        const auto over = [&] {
            // A finished download shows by its version file in saved, an abandoned one by the line
            // in the log. Without the second sign, each failed case would run until the limit.
            return fs::exists(saved / "version_config.json") ||
                   std::ranges::count(run.logged, "deleting all files") > 0;
        };
        for (int frame = 0; frame < 30'000 && !over(); ++frame) {
            run.frames(1);
            // The server is another process and answers in real time, so frames alone would run
            // out too fast. With 1 ms slept per frame, the limit is at least 30 seconds.
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(over());
    }

    // Created after the base class has filled the published folder, so the server has a whole set
    // to offer from the start.
    ServerProcess server{{"--content", published}};
};

TEST_F(ContentFromARealServer, IsInUseAtTheStartAfterAWholeDownload) {
    for (const char* name : kSetFiles) {
        SCOPED_TRACE(name);
        const fs::path file = published / JsonUtils::fileName(name);
        // The file is renamed inside the folder that is served, so a request for it finds nothing
        // until it is put back.
        fs::rename(file, published / "withheld");
        playThroughTheDownload();
        expectNothingChanged();
        fs::rename(published / "withheld", file);
    }
    playThroughTheDownload();
    GameRun next = startGame();
    EXPECT_TRUE(playsNewerSet(next));
}

TEST_F(ContentFromARealServer, ThatTalksNonsenseHangsOrIsDownDelaysNothing) {
    put(published, "version_config", "<html>");
    playThroughTheDownload();

    // A frozen server gives no answer, unlike the killed one below; neither may add a frame to the
    // start.
    server.freeze();
    GameRun waiting = startGame();
    EXPECT_EQ(startUp(waiting), kFramesToHandOver);

    server.kill();
    playThroughTheDownload();
    expectNothingChanged();
}

TEST(ContentAddress, YieldsOnlyAPlainFileName) {
    // The query and the fragment are cut off first, so the slash inside the query is not taken for
    // the last part of the path.
    EXPECT_EQ(JsonUtils::fileNameOfUrl("http://host/a/../game_data.json?at=/x#y"), "game_data.json");
    // An empty name, the parent folder and a backslash are refused, because the result becomes
    // part of a path on disk.
    for (const char* url : {"http://host/a/", "http://host/..", "http://host/..\\secret", ""}) {
        EXPECT_FALSE(JsonUtils::fileNameOfUrl(url)) << url;
    }
}

using AppVersion = StateTest;

TEST_F(AppVersion, AsksOnceForAnUpdateAndThanksOnceAfterIt) {
    // Each call is a new start over the same stores, so what one call records decides the next.
    // Announcing 2 to version 1 asks once, and starting as version 2 afterwards thanks once.
    const auto boxAtStart = [&](double installed, double announced) -> std::string {
        GameRun run(*this);
        run.prefs.gameVersionCode.set(installed);
        CheckIfAppUpdate(run.ctx, nlohmann::json{{"appver", installed}}.dump(),
                         nlohmann::json{{"appver", announced}}.dump());
        if (!run.ctx.remoteVar.want_UpdateDialog_Open) return "none";
        return run.ctx.remoteVar.is_App_Updated ? "thanks" : "request";
    };
    EXPECT_EQ(boxAtStart(1, 1), "none");
    EXPECT_EQ(boxAtStart(1, 2), "request");
    EXPECT_EQ(boxAtStart(1, 2), "none");
    EXPECT_EQ(boxAtStart(2, 2), "thanks");
    EXPECT_EQ(boxAtStart(2, 2), "none");

    // Clearing the plain store forgets which box was shown, while the progress in the encrypted
    // store stays and marks the player as one who has played before.
    plain.clear();
    encrypted.setInt("unlocked_level", 1);
    EXPECT_EQ(boxAtStart(2, 2), "thanks") << "a player with progress from before the reward existed";
    EXPECT_EQ(boxAtStart(2, 2), "none");
}

}  // namespace
}  // namespace quorbly
