/*
 * Drives the game with text commands and reads their JSON answers, then checks the resources
 * underneath: a steady screen must rasterise nothing new, and a shortage of file descriptors must
 * be reported as such. The tests that use up descriptors or lower their limit do so in the child
 * process of an exit test, so the test program keeps its own.
 */
#include <nlohmann/json.hpp>

#include "host/driver/commands.h"
#include "platform/desktop/system/open_files.h"
#include "platform/desktop/video/window.h"
#include "platform/engine/core/files.h"
#include "player/scenario.h"
#include "support/few_descriptors.h"

namespace quorbly {
namespace {

struct DriverTest : Scenario {
    // Parsing throws on malformed JSON, so each command asked this way also checks that its answer
    // is well formed.
    nlohmann::json ask(std::string_view line) { return nlohmann::json::parse(runCommand(game(), line)); }
};

TEST_F(DriverTest, AMalformedCommandIsAnErrorAnswer) {
    // The last line holds bytes that are never valid UTF-8; the answer must still be JSON, even if
    // it quotes them.
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "wait 1e99", "tap nothing", "tap btnMenu x",
                             "press 1", "online maybe", "set coins {", "set coins [1]", "open Nonsense", "open RateUs",
                             "clock soon", "swipe UP", "tap \xff\xfe"}) {
        const nlohmann::json answer = ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
}

TEST_F(DriverTest, PreferencesSetBeforeTheFirstFrameShapeTheGame) {
    // No frame has run yet, so there is no value to read, but a set is already accepted.
    EXPECT_TRUE(ask("get coins")["value"].is_null());
    ask("set coins 1240");
    ask(R"(set active_theme "_NIGHT")");
    ask("wait 1");
    const nlohmann::json state = ask("state");
    EXPECT_EQ(state["scene"], "Home");
    EXPECT_EQ(state["coins"], 1240);
    EXPECT_THAT(state["buttons"], testing::Contains(nlohmann::json{{"id", "guestButton"}, {"label", "PLAY"}}));
    // The theme was set under another key, so reading it here shows that the game acted on it.
    EXPECT_EQ(ask("get current_saved_theme")["value"], "_NIGHT");
    ask("quit");
    EXPECT_EQ(ask("state")["running"], false);
}

TEST_F(DriverTest, ATapIsRefusedWhileThePointerIsDown) {
    arriveHome();
    // The pointer stays down until the release, so the same tap fails before it and works after
    // it.
    ask("press 5 640");
    EXPECT_EQ(ask("tap btnMenu")["ok"], false);
    ask("release");
    EXPECT_EQ(ask("tap btnMenu")["ok"], true);
}

TEST_F(DriverTest, AShotIsAPngOrAnErrorAnswer) {
    options.size = {90, 160};
    arriveHome();
    const std::filesystem::path file = options.game.dataFolder / "home.png";
    EXPECT_EQ(ask("shot " + file.string())["ok"], true);
    EXPECT_THAT(readFile(file).value_or(""), testing::StartsWith("\x89PNG"));
    // The first shot made home.png a file, so nothing can be created below it and the write must
    // fail.
    EXPECT_EQ(ask("shot " + (file / "below").string())["ok"], false);
}

TEST_F(DriverTest, ASteadyFrameRasterisesNothing) {
    hasReached({0, 1, 0});
    arriveHome();
    game().wait(1.5);
    FontLibrary fonts;
    Window window(fonts, {180, 320});
    window.present(game().engine().draw());
    const int atFirst = window.rasterised();
    EXPECT_GT(atFirst, 0);
    // Presents 20 times with 3 frames between, 60 frames in all, and the count from the first
    // present must not move.
    for (int frame = 0; frame < 20; ++frame) {
        game().frames(3);
        window.present(game().engine().draw());
    }
    EXPECT_EQ(window.rasterised(), atFirst);
}

TEST(Fonts, AFontThatCannotBeOpenedForWantOfFilesIsNotCalledMissing) {
    if (kChecksNeedDescriptors) GTEST_SKIP() << "the sanitizers' checks cannot run without descriptors";
    // Here the library's construction already fails, on the icons. In the second case it is built
    // while descriptors remain, and the failure comes when a letter of another font is first
    // measured.
    const auto openWithoutFiles = [] {
        useUpDescriptors();
        reportWhatItThrows([] { FontLibrary fonts; });
    };
    EXPECT_EXIT(openWithoutFiles(), testing::ExitedWithCode(1), "Icons.*cannot be opened \\(Too many open files\\)");
    const auto measureWithoutFiles = [] {
        FontLibrary fonts;
        useUpDescriptors();
        reportWhatItThrows([&] { fonts.advance(Font::Regular, U'a'); });
    };
    EXPECT_EXIT(measureWithoutFiles(), testing::ExitedWithCode(1), "Lato.*cannot be opened \\(Too many open files\\)");
}

TEST(OpenFiles, ALimitTooLowIsRaisedOrNamedBeforeAnyFileFails) {
    const auto startUnder = [](rlim_t soft, rlim_t hard) {
        const rlimit limit{soft, hard};
        // Code 3 keeps a failed setup apart from the 0 and 1 expected below.
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) std::_Exit(3);
        reportWhatItThrows([] {
            allowOpenFiles();
            rlimit raised{};
            getrlimit(RLIMIT_NOFILE, &raised);
            if (raised.rlim_cur < kFewestOpenFiles) throw std::runtime_error("the limit stayed low");
            FontLibrary fonts;
            fonts.advance(Font::Regular, U'a');
        });
    };
    // A soft limit of 8 can be raised towards the hard limit of 4096. With both at 8 there is no
    // room, so the error must name the limit before a font fails to open.
    EXPECT_EXIT(startUnder(8, 4096), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(startUnder(8, 8), testing::ExitedWithCode(1), "only 8 files at once.*ulimit -n 64");
}

}  // namespace
}  // namespace quorbly
