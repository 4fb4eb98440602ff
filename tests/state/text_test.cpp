/*
 * Pins down small helpers for text, times and random draws by their results at the edges: what
 * parsing accepts, what formatting leaves alone, what happens to empty pieces and whether draws
 * keep to their odds. The tests share no state, and the one on chance seeds its own generator.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/collections/chance.h"
#include "state/collections/runs.h"
#include "state/dialog_type.h"
#include "state/text/format_text.h"
#include "state/text/strings.h"
#include "state/time/time_text.h"

namespace quorbly {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Text, ParseIntTakesOneWholeNumberOnly) {
    EXPECT_EQ(parseInt("3 "), 3);
    EXPECT_EQ(parseInt("\t-12"), -12);
    EXPECT_EQ(parseInt("+4"), 4);
    // The last one is one more than a 32-bit int can hold; it must be refused, not wrapped.
    for (const char* text : {"", " ", "3x", "1 2", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(parseInt(text)) << text;
    EXPECT_FALSE(parseDouble("nan"));
}

TEST(Text, FormatTextFillsWhatItCanAndLeavesTheRest) {
    // The arguments are 7, Sage and -1.5. A format that does not suit its argument is ignored, so
    // D2 on Sage gives Sage. Doubled braces become single ones, and a placeholder without an
    // argument stays as written.
    const std::pair<const char*, const char*> cases[] = {
        {"Just {0} more for {1}.", "Just 7 more for Sage."},
        {"{0:0.00} {0:D2} {0:000} {2:F1} {2:00.0}", "7.00 07 007 -1.5 -01.5"},
        {"{1:D2} {0:what} {0:D999999}", "Sage 7 7"},
        {"{{0}} {{{0}}}", "{0} {7}"},
        {"{3} {-1} {} {x} } {0", "{3} {-1} {} {x} } {0"},
    };
    for (const auto& [pattern, filled] : cases) EXPECT_EQ(formatText(pattern, 7, "Sage", -1.5), filled);
}

TEST(Text, SplittingAndJoining) {
    EXPECT_THAT(CUtils::BuildArrayFromString("a||b", '|'), ElementsAre("a", "", "b"));
    EXPECT_THAT(CUtils::BuildArrayFromString("", '|'), IsEmpty());
    // Unlike the array form, the list form drops empty pieces; with int it also drops those that
    // do not parse.
    EXPECT_THAT(CUtils::BuildListFromString("a||b", '|'), ElementsAre("a", "b"));
    EXPECT_THAT(CUtils::BuildListFromString<int>("3,,x,5", ','), ElementsAre(3, 5));
    EXPECT_THAT(CUtils::BuildArrayFromStringPipe("a|b||c"), ElementsAre("a|b", "c"));
    EXPECT_THAT(CUtils::SeparateLines("a\r\nb\rc\n"), ElementsAre("a", "b", "c", ""));
    EXPECT_EQ(CUtils::BuildStringFromCollection(std::vector{3, 5, 7}, ','), "3,5,7");
    EXPECT_THAT(CUtils::Split(std::vector{0, 1, 2, 0, 0, 3}, [](int item) { return item == 0; }),
                ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
}

TEST(Text, TimesComeBackAndOtherShapesDoNot) {
    const LocalTime time = local_days{2026y / 2 / 3} + 4h + 5min + 6s;
    // The 900 ms are cut off, not rounded up.
    EXPECT_EQ(dateTimeText(time + 900ms), "2026-02-03,04:05:06");
    EXPECT_EQ(parseDateTime("2026-02-03,04:05:06"), time.time_since_epoch());
    // 1500 microseconds are 0.0015 seconds, shown with seven decimals.
    EXPECT_EQ(timeOfDayText(23h + 1500us), "23:00:00.0015000");
    EXPECT_EQ(parseTimeOfDay("23:00:00.0015000"), 23h + 1500us);
    for (const char* text :
         {"", "soon", "2026-02-30,00:00:00", "2026-02-03,24:00:00", "2026-02-03,", "2026-2-3,4:5:6"}) {
        EXPECT_FALSE(parseDateTime(text)) << text;
    }
}

TEST(Text, DialogKindsKeepTheirNumbersAndNames) {
    EXPECT_EQ(dialogTypeFromName("GDPR"), static_cast<DialogType>(29));
    EXPECT_EQ(dialogTypeName(DialogType::SurpriseReward), "SurpriseReward");
    EXPECT_FALSE(dialogTypeFromName("gdpr"));
}

TEST(Chance, DrawsStayWithinTheirOdds) {
    Random random(1);
    std::array<int, 3> picks{};
    std::set<std::string> orders;
    Times(2000, [&] {
        ++picks.at(CUtils::ChooseRandomWithProbs(random, std::array{1.0F, 0.0F, 3.0F}));
        EXPECT_NEAR(DeltaPercent(random, 10, 0.1F), 10, 1);
        std::string letters = "abc";
        Shuffle(random, letters);
        orders.insert(letters);
    });
    // The weights add up to 4, so index 0 is due 2000 / 4 = 500 times and index 1 never.
    EXPECT_EQ(picks[1], 0);
    EXPECT_NEAR(picks[0], 500, 80);
    // Three letters have 3 * 2 * 1 = 6 orders, and each must turn up.
    EXPECT_EQ(orders.size(), 6U);
    EXPECT_EQ(CUtils::GetRandom(random, std::vector<std::string>{}), "");
}

}  // namespace
}  // namespace quorbly
