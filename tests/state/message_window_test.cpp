#include "platform/desktop/video/message_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorbly {
namespace {

using testing::ElementsAreArray;

/// Ten pixels a character, however many bytes it takes.
int tenEach(std::string_view text) {
    return 10 * static_cast<int>(std::ranges::count_if(text, [](char c) { return (c & 0xc0) != 0x80; }));
}

TEST(MessageWindow, WrapsEveryLineToTheWidth) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"Mend it, or delete it.", 100, {"Mend it,", "or delete", "it."}},
        // A path fills the line that it starts on, and breaks after a slash.
        {"In /home/someone/.config/quorbly/settings.json, the setting",
         200,
         {"In /home/someone/", ".config/quorbly/", "settings.json, the", "setting"}},
        // Without a slash a word breaks between characters, never inside one.
        {"ðəsaundəvit", 40, {"ðəsa", "undə", "vit"}},
        {"First line.\n\nThird  line.", 120, {"First line.", "", "Third line."}},
        {"", 100, {""}},
    };
    for (const Case& each : cases) {
        const std::vector<std::string> lines = wrapText(each.text, each.width, tenEach);
        EXPECT_THAT(lines, ElementsAreArray(each.lines)) << each.text;
        for (const std::string& line : lines) EXPECT_LE(tenEach(line), each.width) << line;
    }
}

}  // namespace
}  // namespace quorbly
