/*
 * Builds JSON text from the inside out: puzzles are joined into a level, levels into a category,
 * and categories into one object under "cat". The two exported functions walk the same categories,
 * one writing out the puzzles and the other just names and counts. Numbers come from positions in
 * the input, so reordering it renumbers the output.
 */
#include "content_json.h"

#include <fmt/format.h>

#include "state/text/strings.h"

namespace quorbly {
namespace {

constexpr int kCategoryCoins = 10;

std::string barred(const std::vector<std::string>& words) {
    return fmt::format("{}", fmt::join(words, "|"));
}

std::string array(const std::vector<std::string>& items) {
    return fmt::format("[\n{}\n]", fmt::join(items, ",\n"));
}

std::string root(const std::vector<std::string>& categories) {
    return fmt::format("{{\"cat\":{}}}\n", array(categories));
}

std::string puzzleJson(const Puzzle& puzzle, int number) {
    // An unset option becomes an empty string, so its key still appears in the object.
    const auto requiredLetter = puzzle.requiredLetter ? std::string(1, *puzzle.requiredLetter) : "";
    const auto coinLine = puzzle.coinLine ? std::to_string(*puzzle.coinLine) : "";
    return fmt::format(R"({{"wn":"{}","w":"{}","s_char":"{}","cns":"{}","s":"{}","ex":"{}"}})", number,
                       toUpper(puzzle.wheel), toUpper(requiredLetter), coinLine, toUpper(barred(puzzle.answers)),
                       barred(puzzle.extras));
}

}  // namespace

std::string puzzlesJson(std::span<const PuzzleCategory> categories) {
    std::vector<std::string> entries;
    int number = 0;
    for (const auto& category : categories) {
        std::vector<std::string> levels;
        for (const auto& level : category.levels) {
            std::vector<std::string> puzzles;
            puzzles.reserve(level.size());
            // The number runs on across levels and categories: after a first level of four
            // puzzles, the second starts at 5.
            for (const auto& puzzle : level) puzzles.push_back(puzzleJson(puzzle, ++number));
            // The size is read before this level is added, so the first is 1, and the count
            // restarts in each category.
            levels.push_back(fmt::format(R"({{"ln":"{}","words":{}}})", levels.size() + 1, array(puzzles)));
        }
        entries.push_back(
            fmt::format(R"({{"cn":"{}","p":{},"levels":{}}})", category.name, kCategoryCoins, array(levels)));
    }
    return root(entries);
}

std::string skeletonJson(std::span<const PuzzleCategory> categories) {
    std::vector<std::string> entries;
    for (const auto& category : categories) {
        std::vector<std::string> levels;
        for (const auto& level : category.levels) {
            levels.push_back(fmt::format(R"({{"ln":{},"tw":{}}})", levels.size() + 1, level.size()));
        }
        // Here "cn" holds the category's position, while in puzzlesJson it holds the name.
        entries.push_back(fmt::format(R"({{"cn":"{}","name":"{}","tl":{},"levels":{}}})", entries.size() + 1,
                                      category.name, levels.size(), array(levels)));
    }
    return root(entries);
}

}  // namespace quorbly
