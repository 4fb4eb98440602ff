/*
 * Checks the pure layout and storage rules with plain values and no running game: the order of the
 * words, the fit and dealing of columns, the places on the wheel and the text form of revealed
 * cells.
 */
#include <gmock/gmock.h>

#include "gameplay/wheel/letters_size.h"
#include "state/content/board_layout.h"
#include "state/progress/revealed_cells.h"

namespace quorbly {
namespace {

TEST(BoardLayout, SortsByLengthAndKeepsTheOrderOfEquals) {
    // XY and AB are equally long, so XY staying first shows that the sort is stable and not
    // alphabetical.
    std::vector<std::string> words{"XY", "ABC", "AB"};
    SortWords(words);
    EXPECT_THAT(words, testing::ElementsAre("XY", "AB", "ABC"));
}

TEST(BoardLayout, TakesTheFewestColumnsThatGiveTheLargestCells) {
    // Each fit is a column count and a scale. At 5000 x 5000 one column already reaches scale 1,
    // so more columns would gain nothing; at 1000 x 500 it takes two. No words give one column at
    // scale 0.
    const struct {
        std::vector<int> lengths;
        Vec2 region;
        BoardFit fit;
    } cases[] = {
        {{3, 3, 4, 5}, {1000, 500}, {2, 1}},
        {{3, 3, 4, 5}, {5000, 5000}, {1, 1}},
        {{3, 3, 4, 5}, {670, 50}, {3, 0.5F}},
        {{3}, {1000, 110}, {1, 0.5F}},
        {{}, {680, 480}, {1, 0}},
    };
    for (const auto& [lengths, region, fit] : cases) {
        std::vector<std::string> answers;
        for (const int length : lengths) answers.emplace_back(length, 'A');
        EXPECT_EQ(GetColumns(answers, region), fit) << region.x << " x " << region.y;
    }
}

TEST(BoardLayout, DealsTheSpareLineToTheMiddleColumn) {
    std::string columns;
    // Seven lines in three columns split as 2, 3 and 2.
    for (int line = 0; line < 7; ++line) columns += std::to_string(columnOfLine(line, 7, 3));
    EXPECT_EQ(columns, "0011122");
}

TEST(WheelLayout, StartsAtTheTopAndGoesCounterClockwise) {
    const std::vector<Vec2> places = letterPlaces(4, 118);
    // y grows downwards, so (0, -100) is the top; the next places are left, bottom and right.
    const Vec2 expected[] = {{0, -100}, {-100, 0}, {0, 100}, {100, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_LT(glm::distance(places.at(i), expected[i]), 0.01) << i;
}

TEST(RevealedCells, AreWrittenByLineAndCountedInBothFormats) {
    // Lines come out in ascending order, while the cells of a line keep the order given: 1 before
    // 0.
    EXPECT_EQ(formatRevealedCells({{2, {3}}, {0, {1, 0}}}), "0-1,0|2-3");
    // Cells are counted by entry and not by character, so "9,10,11" is 3. Where a word follows the
    // dash its letters count: CAT and DO make 5. A part without a dash makes the whole text
    // invalid.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"", 0}, {"0-0,1|2-3", 3}, {"0-9,10,11", 3}, {"CAT-CAT|2-DO", 5}, {"0-1|2", std::nullopt}};
    for (const auto& [text, count] : cases) EXPECT_EQ(countRevealedCells(text), count) << text;
}

}  // namespace
}  // namespace quorbly
