#include "curriculum.h"

#include <span>

namespace quorbly {
namespace {

/// A category after the first. Shapes are {letters, answers}.
struct CategoryPlan {
    const char* name;
    int levels;
    int puzzlesPerLevel;
    Shape easy;
    Shape usual;
    Shape hard;
};

// clang-format off
constexpr CategoryPlan kCategories[] = {
    {"Explorer",    6,  8, {4, 3}, {4, 4},  {5, 5}},
    {"Scholar",     6, 10, {4, 3}, {5, 4},  {5, 6}},
    {"Linguist",    7, 12, {4, 3}, {5, 5},  {6, 6}},
    {"Poet",        7, 14, {5, 4}, {5, 5},  {6, 7}},
    {"Storyteller", 7, 16, {5, 4}, {6, 6},  {6, 8}},
    {"Navigator",   8, 16, {5, 4}, {6, 6},  {7, 8}},
    {"Inventor",    8, 18, {5, 4}, {6, 7},  {7, 8}},
    {"Detective",   8, 18, {5, 5}, {6, 7},  {7, 9}},
    {"Architect",   8, 20, {5, 5}, {7, 7},  {7, 10}},
    {"Astronomer",  8, 20, {6, 5}, {7, 8},  {7, 10}},
    {"Alchemist",   8, 22, {6, 5}, {7, 8},  {8, 10}},
    {"Philosopher", 8, 22, {6, 6}, {7, 9},  {8, 11}},
    {"Virtuoso",    8, 24, {6, 6}, {7, 9},  {8, 12}},
    {"Sage",        8, 24, {6, 6}, {8, 10}, {8, 12}},
    {"Legend",      8, 25, {7, 7}, {8, 11}, {8, 12}},
};
// clang-format on

constexpr int kCoinLineEvery = 5;
constexpr int kRequiredLetterEvery = 11;

constexpr int kDailyPuzzles = 366;
constexpr Shape kDailyShapes[] = {{6, 7}, {7, 8}, {6, 8}, {7, 9}, {7, 8}, {7, 10}, {8, 10}};

/// At seven or eight seconds a word, a quick player just clears one of these in a minute.
constexpr int kMatchPuzzles = 300;
constexpr Shape kMatchShapes[] = {{6, 7}, {5, 7}, {6, 8}, {6, 7}};

/// The first category brings in one thing at a time: swiping, extra words, a fourth letter, coins, a fifth letter.
PuzzleCategory makeTrainee(PuzzleMaker& maker, AnswerPicker& picker) {
    constexpr bool kCoins = true;
    const std::vector<std::vector<Order>> orders = {
        {{{3, 2}}, {{4, 2}}},
        {{{4, 3}, kCoins}, {{3, 2}}, {{4, 3}}, {{4, 3}}, {{4, 4}}},
        {{{3, 2}}, {{4, 3}, kCoins}, {{4, 3}}, {{4, 4}}, {{4, 4}}},
        {{{4, 3}}, {{4, 4}, kCoins}, {{4, 4}}, {{4, 3}}, {{4, 5}}, {{5, 4}}},
    };
    PuzzleCategory category{"Trainee", std::vector<Level>(orders.size())};
    // The tutorial hand traces UP and CUP.
    category.levels[0] = {maker.adopt({.wheel = "upc", .answers = {"up", "cup"}}, picker),
                          maker.adopt({.wheel = "otp", .answers = {"pot", "top"}}, picker)};
    for (std::size_t level = 0; level < orders.size(); ++level) {
        for (const auto& order : orders[level]) category.levels[level].push_back(maker.make(order, picker));
    }
    return category;
}

/// A level comes in waves of an easy puzzle, two usual ones and a hard one, and always ends on a hard one.
Shape shapeAt(const CategoryPlan& plan, int place) {
    const Shape wave[] = {plan.easy, plan.usual, plan.usual, plan.hard};
    return place == plan.puzzlesPerLevel - 1 ? plan.hard : wave[place % std::size(wave)];
}

PuzzleCategory makeCategory(const CategoryPlan& plan, PuzzleMaker& maker, AnswerPicker& picker) {
    PuzzleCategory category{plan.name, std::vector<Level>(plan.levels)};
    int number = 0;
    for (auto& level : category.levels) {
        for (int place = 0; place < plan.puzzlesPerLevel; ++place) {
            ++number;
            Order order{.shape = shapeAt(plan, place),
                        .hasCoinLine = number % kCoinLineEvery == 0,
                        .hasRequiredLetter = number % kRequiredLetterEvery == 0};
            // The required letter leaves fewer words to choose from.
            if (order.hasRequiredLetter) --order.shape.answers;
            level.push_back(maker.make(order, picker));
        }
    }
    return category;
}

/// One level of plain puzzles that takes the shapes in turn.
PuzzleCategory makeSeries(const char* name, int count, std::span<const Shape> shapes, PuzzleMaker& maker) {
    AnswerPicker picker;
    Level level;
    for (int index = 0; index < count; ++index) level.push_back(maker.make({shapes[index % shapes.size()]}, picker));
    return {name, {level}};
}

}  // namespace

std::vector<PuzzleCategory> makeMainGame(PuzzleMaker& maker) {
    AnswerPicker picker;
    std::vector categories = {makeTrainee(maker, picker)};
    for (const auto& plan : kCategories) categories.push_back(makeCategory(plan, maker, picker));
    return categories;
}

PuzzleCategory makeDailyPuzzles(PuzzleMaker& maker) {
    return makeSeries("Daily", kDailyPuzzles, kDailyShapes, maker);
}

PuzzleCategory makeMatchPuzzles(PuzzleMaker& maker) {
    return makeSeries("1 vs 1", kMatchPuzzles, kMatchShapes, maker);
}

}  // namespace quorbly
