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

/// The first category is written by hand, and brings in one thing at a time: swiping, extra words, a fourth letter,
/// coins, a fifth letter. The tutorial hand traces UP and CUP.
PuzzleCategory makeTrainee(PuzzleMaker& maker, AnswerPicker& picker) {
    std::vector<Level> levels = {
        {
            {.wheel = "upc", .answers = {"up", "cup"}},
            {.wheel = "otp", .answers = {"pot", "top"}},
            {.wheel = "tca", .answers = {"act", "cat"}},
            {.wheel = "mafr", .answers = {"arm", "far", "farm"}},
        },
        {
            {.wheel = "ypal", .answers = {"lay", "pay", "play"}, .coinLine = 2},
            {.wheel = "nte", .answers = {"net", "ten"}},
            {.wheel = "ybsu", .answers = {"bus", "buy", "busy"}},
            {.wheel = "kinp", .answers = {"ink", "pin", "pink"}},
            {.wheel = "lgod", .answers = {"dog", "log", "old", "gold"}},
        },
        {
            {.wheel = "wlo", .answers = {"low", "owl"}},
            {.wheel = "eoph", .answers = {"hoe", "hop", "hope"}, .coinLine = 2},
            {.wheel = "tbao", .answers = {"bat", "oat", "tab", "boat"}},
            {.wheel = "imte", .answers = {"met", "tie", "item", "time"}},
            {.wheel = "rtas", .answers = {"art", "rat", "sat", "star"}},
        },
        {
            {.wheel = "cfae", .answers = {"ace", "cafe", "face"}},
            {.wheel = "mpal", .answers = {"lap", "map", "lamp", "palm"}, .coinLine = 3},
            {.wheel = "phsi", .answers = {"hip", "his", "sip", "ship"}},
            {.wheel = "erda", .answers = {"are", "ear", "red", "dear", "read"}},
            {.wheel = "otne", .answers = {"not", "one", "toe", "note", "tone"}},
            {.wheel = "iesml", .answers = {"lie", "lime", "mile", "slim", "smile"}},
        },
    };
    for (auto& level : levels) {
        for (auto& puzzle : level) maker.adopt(puzzle, picker);
    }
    return {"Trainee", levels};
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

std::vector<Puzzle*> puzzlesOf(std::span<PuzzleCategory> categories) {
    std::vector<Puzzle*> puzzles;
    for (auto& category : categories) {
        for (auto& level : category.levels) {
            for (auto& puzzle : level) puzzles.push_back(&puzzle);
        }
    }
    return puzzles;
}

}  // namespace

Curriculum makeCurriculum(PuzzleMaker& maker) {
    // The hand-written puzzles claim their letters first. The later categories come last, so that one added at the
    // end changes no other puzzle.
    AnswerPicker picker;
    Curriculum curriculum{.game = {makeTrainee(maker, picker)}};
    curriculum.matches = makeSeries("1 vs 1", kMatchPuzzles, kMatchShapes, maker);
    curriculum.daily = makeSeries("Daily", kDailyPuzzles, kDailyShapes, maker);
    for (const auto& plan : kCategories) curriculum.game.push_back(makeCategory(plan, maker, picker));
    for (auto* run : {&curriculum.matches, &curriculum.daily}) maker.redealRetired(puzzlesOf({run, 1}));
    maker.redealRetired(puzzlesOf(curriculum.game));
    return curriculum;
}

}  // namespace quorbly
