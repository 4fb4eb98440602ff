/*
 * Checks the puzzle files for size, order, fairness, choice of words, repetition and boards that
 * fit their region. forEveryPuzzle drives the tests that judge puzzles one by one: it parses the
 * three files in a fixed order and hands each puzzle to a check. The word rules compare lower-case
 * sets, built from the word lists under /usr/share/dict/scowl and from the hand-kept lists, so
 * both must be present. The last test runs the generator and compares its output with the shipped
 * text.
 */
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include <gmock/gmock.h>

#include "content/shipped_content.h"
#include "state/content/board_layout.h"
#include "state/content/parsers.h"
#include "state/text/strings.h"
#include "support/temp_folder.h"

namespace quorbly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WordSet = std::set<std::string>;

constexpr const char* kPuzzleFiles[] = {"game_data", "daily_puzzle_data", "pvp_data"};

// Flattens the levels in their stored order; the tests of the first category rely on that when
// they index its puzzles.
std::vector<Words> puzzlesOf(const Category& category) {
    std::vector<Words> puzzles;
    for (const auto& level : category.levels) puzzles.insert(puzzles.end(), level.words.begin(), level.words.end());
    return puzzles;
}

std::vector<Words> puzzlesOf(const std::string& file) {
    const GameRoot root = parsePuzzles(shippedText(file)).value();
    std::vector<Words> puzzles;
    for (const auto& category : root.cat) std::ranges::move(puzzlesOf(category), std::back_inserter(puzzles));
    return puzzles;
}

// The trace lives for one turn of the loop, so a failure inside check names the file and puzzle. A
// return inside check skips only the current puzzle.
void forEveryPuzzle(const auto& check) {
    for (const char* file : kPuzzleFiles) {
        for (const auto& puzzle : puzzlesOf(file)) {
            SCOPED_TRACE(fmt::format("{} {}: {} {}", file, puzzle.wn, puzzle.w, puzzle.s));
            check(puzzle);
        }
    }
}

// Recognised by its board text, in which a bar separates the answers. "UP" has two letters, below
// the minimum of three that the fairness test sets, which is why that test passes over this
// puzzle.
bool isTutorial(const Words& puzzle) {
    return puzzle.s == "UP|CUP";
}

// Gives the same key to all anagrams: "UPC" and "CUP" both become "cpu".
std::string sortedLetters(const std::string& word) {
    std::string letters = toLower(word);
    std::ranges::sort(letters);
    return letters;
}

/// Every word on the board or among the extras, in lower case.
std::multiset<std::string> acceptedWords(const Words& puzzle) {
    // A multiset keeps repeats, so a word that is both an answer and an extra counts twice and can
    // be reported. Extras go in unchanged, which lets the fairness test notice one that is not in
    // lower case.
    std::multiset<std::string> words;
    for (const auto& answer : puzzle.answers()) words.insert(toLower(answer));
    for (const auto& extra : puzzle.extraWords()) words.insert(extra);
    return words;
}

// An empty s_char is found at position 0 of any word, so a puzzle without a required letter
// accepts them all.
bool obeysRequiredLetter(const Words& puzzle, const std::string& word) {
    return word.find(toLower(puzzle.s_char)) != std::string::npos;
}

WordSet wordsIn(const std::filesystem::path& file) {
    WordSet words;
    std::istringstream lines(readFile(file).value());
    for (std::string line; std::getline(lines, line);) {
        // Lines that begin with '#' are remarks; any other line may hold several words separated
        // by spaces.
        if (line.starts_with('#')) continue;
        for (auto& word : split(line, " ")) words.insert(std::move(word));
    }
    return words;
}

// Unites one list for each pair of spelling and size: "english" and 10 read english-words.10.
// Words already present are not added again.
WordSet scowlWords(std::initializer_list<const char*> spellings, std::initializer_list<int> sizes) {
    WordSet words;
    for (const char* spelling : spellings) {
        for (const int size : sizes)
            words.merge(wordsIn(fmt::format("/usr/share/dict/scowl/{}-words.{}", spelling, size)));
    }
    return words;
}

TEST(PuzzleFiles, TheSummaryAgreesWithThePuzzles) {
    const GameRoot game = parsePuzzles(shippedText("game_data")).value();
    const Game_Skeleton summary = parseSkeleton(shippedText("game_skeleton")).value();
    ASSERT_EQ(summary.cat.size(), game.cat.size());
    // Runs on through all levels and categories without a reset, so wn must be the puzzle's place
    // in the whole game.
    int number = 0;
    for (std::size_t index = 0; index < game.cat.size(); ++index) {
        const auto& levels = game.cat[index].levels;
        EXPECT_EQ(summary.cat[index].name, game.cat[index].cn);
        ASSERT_EQ(summary.cat[index].tl, std::ssize(levels));
        for (int level = 0; level < std::ssize(levels); ++level) {
            EXPECT_EQ(summary.cat[index].levels[level].ln, level + 1);
            EXPECT_EQ(summary.cat[index].levels[level].tw, std::ssize(levels[level].words));
            for (const auto& puzzle : levels[level].words) EXPECT_EQ(puzzle.wn, std::to_string(++number));
        }
    }
    EXPECT_GE(number, 2000);
    EXPECT_GE(game.cat.size(), 15u);
}

TEST(PuzzleFiles, TheGameStartsGentlyAndGrowsHarder) {
    const GameRoot game = parsePuzzles(shippedText("game_data")).value();
    const auto trainee = puzzlesOf(game.cat.front());
    EXPECT_EQ(game.cat.front().cn, "Trainee");
    EXPECT_EQ(trainee.size(), 20u);
    EXPECT_EQ(trainee[0].w, "UPC");
    EXPECT_THAT(trainee[0].answers(), ElementsAre("UP", "CUP"));
    EXPECT_FALSE(trainee[1].extraWords().empty());
    EXPECT_EQ(trainee[0].cns + trainee[1].cns, "");
    EXPECT_GE(game.cat.back().levels.back().words.size(), 24u);
    EXPECT_EQ(game.cat.back().levels.back().words.back().w.size(), 8u);

    double previousCells = 0;
    for (const auto& category : game.cat) {
        SCOPED_TRACE(category.cn);
        const auto puzzles = puzzlesOf(category);
        double cells = 0;
        // Counts letters without the separators: "UP|CUP" has 6 characters and 1 bar, hence 5
        // cells.
        for (const auto& puzzle : puzzles)
            cells += static_cast<double>(puzzle.s.size() - std::ranges::count(puzzle.s, '|'));
        cells /= static_cast<double>(puzzles.size());
        // exchange returns the previous category's average while storing this one, so each
        // category must need more cells on average than the one just before it.
        EXPECT_GT(cells, std::exchange(previousCells, cells));
        EXPECT_TRUE(std::ranges::any_of(puzzles, [](const Words& puzzle) { return !puzzle.cns.empty(); }));
        EXPECT_EQ(std::ranges::any_of(puzzles, [](const Words& puzzle) { return !puzzle.s_char.empty(); }),
                  category.cn != "Trainee");
    }
}

TEST(PuzzleFiles, DailyAndMatchPuzzlesFillTheirFirstLevel) {
    EXPECT_EQ(parsePuzzles(shippedText("daily_puzzle_data")).value().cat[0].levels[0].words.size(), 366u);
    const auto matches = parsePuzzles(shippedText("pvp_data")).value().cat[0].levels[0].words;
    EXPECT_EQ(matches.size(), 300u);
    for (const auto& puzzle : matches) {
        EXPECT_EQ(puzzle.cns + puzzle.s_char, "") << puzzle.wn;
        EXPECT_THAT(puzzle.answers().size(), testing::AnyOf(7u, 8u)) << puzzle.wn;
    }
}

TEST(PuzzleFiles, EveryPuzzleIsSolvableAndFair) {
    forEveryPuzzle([](const Words& puzzle) {
        if (isTutorial(puzzle)) return;
        const auto words = acceptedWords(puzzle);
        const auto wheel = sortedLetters(puzzle.w);
        for (const auto& word : words) {
            EXPECT_TRUE(word.size() >= 3 && words.count(word) == 1 && word == toLower(word)) << word;
            // On sorted letters, includes respects repeats: a word with two E's needs two E tiles
            // on the wheel.
            EXPECT_TRUE(std::ranges::includes(wheel, sortedLetters(word)) && obeysRequiredLetter(puzzle, word)) << word;
        }
        const auto answers = puzzle.answers();
        // Only lengths are compared, so answers of equal length may stand in any order. The last
        // answer is therefore a longest one, and the next check makes it use the whole wheel.
        EXPECT_TRUE(std::ranges::is_sorted(answers, {}, &std::string::size));
        EXPECT_EQ(answers.back().size(), wheel.size());
        for (const auto& answer : answers) {
            // Searches the wheel in its shown order, not sorted, since an answer readable from
            // left to right would need no solving.
            EXPECT_EQ(puzzle.w.find(answer), std::string::npos) << "the wheel gives away " << answer;
            EXPECT_EQ(std::ranges::count(answers, answer + "S"), 0) << "padded with the plural of " << answer;
        }
        // An empty cns must be skipped, because stoul throws on text without a number.
        if (!puzzle.cns.empty()) {
            EXPECT_LT(std::stoul(puzzle.cns), answers.size());
        }
    });
}

TEST(PuzzleFiles, LettersNeverComeBackAndAnswersNotSoon) {
    constexpr int kRestPuzzles = 5;
    WordSet letterSets;
    std::map<std::string, int> lastSeen;
    int number = 0;
    forEveryPuzzle([&](const Words& puzzle) {
        // Numbering that starts again at 1 begins a new sequence, in which earlier answers may
        // return. letterSets is kept, so letters must differ across the files too.
        if (puzzle.wn == "1") lastSeen.clear();
        ++number;
        // The insertion comes first, so the letters are recorded in every case; only wheels of
        // three letters may repeat.
        EXPECT_TRUE(letterSets.insert(sortedLetters(puzzle.w)).second || puzzle.w.size() == 3);
        for (const auto& answer : puzzle.answers()) {
            // An answer seen in puzzle 10 may return in puzzle 16, where the distance is 6, but
            // not in puzzle 15, where it is 5.
            EXPECT_TRUE(!lastSeen.contains(answer) || number - lastSeen[answer] > kRestPuzzles) << answer;
            lastSeen[answer] = number;
        }
    });
}

TEST(PuzzleFiles, AnswersAreEverydayWords) {
    auto everyday = scowlWords({"english", "american"}, {10, 20});
    everyday.merge(wordsIn(wordListFolder() / "more_answers.txt"));
    // Erasing comes after both sources are merged, so a word on either of these lists is refused
    // even if another list contains it.
    for (const char* list : {"never_answers.txt", "retired_answers.txt"}) {
        for (const auto& word : wordsIn(wordListFolder() / list)) everyday.erase(word);
    }
    forEveryPuzzle([&](const Words& puzzle) {
        for (const auto& answer : puzzle.answers()) EXPECT_TRUE(everyday.contains(toLower(answer))) << answer;
    });
}

TEST(PuzzleFiles, EveryRealWordCountsUnlessItIsBlocked) {
    auto blocked = wordsIn(wordListFolder() / "blocked_words.txt");
    // Loops over a copy: each plural sorts after its word, so a loop over blocked itself would
    // reach the new entries and add "s" to them without end.
    for (const auto& word : WordSet(blocked)) blocked.insert(word + 's');
    std::map<std::string, WordSet> anagrams;
    for (const auto& word : scowlWords({"english", "american", "british"}, {10, 20, 35, 40, 50, 55, 60, 70})) {
        if (word.size() >= 3 && word == toLower(word)) anagrams[sortedLetters(word)].insert(word);
    }

    forEveryPuzzle([&](const Words& puzzle) {
        const auto accepted = acceptedWords(puzzle);
        const auto wheel = sortedLetters(puzzle.w);
        WordSet mistakes;
        // Each bit of tiles says whether one tile is used, so 8 tiles give 256 selections. The
        // wheel is sorted, hence every selection is already a key for anagrams: for "cpu", tiles =
        // 5 takes the first and third letters, "cu".
        for (unsigned tiles = 0; tiles < 1u << wheel.size(); ++tiles) {
            std::string letters;
            for (std::size_t tile = 0; tile < wheel.size(); ++tile) letters.append(tiles >> tile & 1, wheel[tile]);
            const auto found = anagrams.find(letters);
            if (found == anagrams.end()) continue;
            for (const auto& word : found->second) {
                const bool counts = !blocked.contains(word) && obeysRequiredLetter(puzzle, word);
                // Catches both directions: a listed word that should count but is not accepted,
                // and one that is accepted although it is blocked or lacks the required letter.
                if (accepted.contains(word) != counts) mistakes.insert(word);
            }
        }
        EXPECT_THAT(mistakes, IsEmpty());
    });
}

TEST(PuzzleFiles, EveryBoardHasLargeCellsAndStaysInsideItsRegion) {
    constexpr Vec2 kRegion{680, 480};
    constexpr float kRounding = 0.01f;
    forEveryPuzzle([&](const Words& puzzle) {
        auto answers = puzzle.answers();
        // Sorted before the layout is computed, because the line numbers below are positions in
        // this sorted list.
        SortWords(answers);
        const auto [columns, scale] = GetColumns(answers, kRegion);
        EXPECT_GE(scale * kCellSize, 42);

        // The lines are dealt by another formula than the one that sizes the columns.
        const auto lines = static_cast<int>(answers.size());
        std::vector<int> rows(columns);
        for (int line = 0; line < lines; ++line) {
            const int column = columnOfLine(line, lines, columns);
            // The count is raised before it is measured, so the height includes the current line.
            // kRounding allows for floating-point error at the region's edge.
            EXPECT_LE(scale * spanOfCells(++rows[column]), kRegion.y + kRounding);
            EXPECT_LE(std::ssize(answers[line]), columnLength(answers, column, columns)) << answers[line];
        }
    });
}

TEST(PuzzleFiles, TheGeneratorReproducesThem) {
    const TempFolder out;
    // Streaming a path puts it in quotation marks, so a folder name with a space stays one
    // argument of the command.
    const auto quoted = [](const std::filesystem::path& path) { return (std::ostringstream() << path).str(); };
    const auto command = fmt::format("{} --lists {} --out {}", quoted(programFolder() / "quorbly-puzzles"),
                                     quoted(wordListFolder()), quoted(out.path()));
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const std::string name : {"game_data", "game_skeleton", "daily_puzzle_data", "pvp_data"}) {
        // Compared inside EXPECT_TRUE, so a mismatch prints the short hint and not two whole
        // files.
        EXPECT_TRUE(readFile(out.path() / (name + ".json")) == shippedText(name))
            << name << " is out of date: see docs/content.md";
    }
}

}  // namespace
}  // namespace quorbly
