/*
 * Checks how word definitions are parsed, shown and cached. A lookup goes through the real dialog,
 * which reads the word's file in the cache folder or else asks the service and writes that file.
 * Tests change the files between lookups to tell which source an answer came from. The last test
 * calls the batch lookup without a dialog.
 */
#include "features/meanings/word_meaning_panel.h"
#include "framework/dialogs/dialog_controller.h"
#include "platform/engine/core/files.h"
#include "player/scenario.h"

namespace quorbly {
namespace {

TEST(Meanings, AnAnswerCountsOnlyWhenItsFirstEntryHasAText) {
    // In the first case the entries without a text are skipped and each text is returned in
    // quotes. In the second the first entry has none, so the later "b" does not count either. An
    // object, an empty list, a cut-off text and an empty body all yield nothing.
    const std::pair<const char*, Definitions> cases[] = {
        {R"([{"text": "a \u00e9"}, {"word": "x"}, 7, {"text": "b"}])", {"\"a é\"", "\"b\""}},
        {R"([{"word": "x"}, {"text": "b"}])", {}},
        {R"({"text": "b"})", {}},
        {"[]", {}},
        {"[{\"text\": ", {}},
        {"", {}},
    };
    for (const auto& [body, expected] : cases) EXPECT_EQ(ExtractMeanings(body), expected) << body;
}

struct MeaningsTest : Scenario {
    /// What the dialog ends up saying below the word.
    std::string lookUp(std::string_view word) {
        auto* panel = showDialog<WordMeaningPanel>(ctx(), DialogType::WordMeaning);
        panel->SetInitData(word);
        // The loading panel hides on success and on failure alike, so the panel for errors decides
        // afterwards which text is read. That text is copied before the dialog is closed.
        waitUntil([&] { return !panel->node().get("LoadingPanel").activeSelf(); });
        game().wait(1);
        const bool failed = panel->node().get("NoInternetPanel").activeSelf();
        std::string text = panel->node().get<Text>(failed ? "errorText" : "definitionText").text();
        tap("btnClose");
        return text;
    }
    // Kept out of the constructor because a test may have to change the options before the game
    // starts.
    void begin() {
        hasReached({0, 1, 0});
        arriveHome();
    }
    std::filesystem::path cached(const std::string& name) {
        return ctx().services.persistentFolder / "k/grammar/meaning" / name;
    }
};

TEST_F(MeaningsTest, AWordIsAskedForOnceAndThenReadFromItsFile) {
    begin();
    const std::string definition = lookUp("CUP");
    EXPECT_THAT(definition, testing::HasSubstr("container"));

    ASSERT_TRUE(exists(cached("cup.dat")));
    // The file gets a text the service would not give, so seeing it after the restart proves where
    // it came from. "Cup" finds it too, as file names are in lower case.
    ASSERT_TRUE(writeFile(cached("cup.dat"), R"(["from the file"])"));
    restart();
    EXPECT_EQ(lookUp("Cup"), "from the file");

    // An unreadable file counts as missing and the word is asked for again.
    ASSERT_TRUE(writeFile(cached("cup.dat"), "[damaged"));
    EXPECT_EQ(lookUp("CUP"), definition);
}

TEST_F(MeaningsTest, NothingIsWrittenWithTheCacheOff) {
    options.game.remote = {{"grammar_meaning_enable_cache", "false"}};
    begin();
    EXPECT_THAT(lookUp("CUP"), testing::HasSubstr("container"));
    EXPECT_FALSE(exists(cached("cup.dat")));
}

TEST_F(MeaningsTest, AnUnknownWordFailsAndCannotReachOutsideTheCache) {
    begin();
    EXPECT_EQ(lookUp("ZZQX"), "There has been some error.");
    // This puts the cache folder in place, which a path leading through it and back out with ".."
    // relies on. The next file is readable and well formed, so only the handling of the word
    // itself can keep its text from showing.
    ASSERT_TRUE(writeFile(cached("cup.dat"), "[]"));
    ASSERT_TRUE(writeFile(cached("../outside.dat"), R"(["secret"])"));
    EXPECT_EQ(lookUp("../outside"), "There has been some error.");
}

TEST_F(MeaningsTest, ABatchEndsAtItsFirstFailure) {
    begin();
    std::vector<std::string> outcomes;
    for (const char* second : {"Tea", "zzqx"}) {
        game().engine().instance<Meaning>().GetMultipleMeaningsAsync(
            {"CUP", second, "pot"}, {ctx(), [&](const auto& found) { outcomes.push_back(found.rbegin()->first); }},
            {ctx(), [&](const std::string& error) { outcomes.push_back(error); }});
        game().wait(1);
    }
    EXPECT_THAT(outcomes, testing::ElementsAre("tea", testing::StartsWith("zzqx")));
}

}  // namespace
}  // namespace quorbly
