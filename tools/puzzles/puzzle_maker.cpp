#include "puzzle_maker.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "state/collections/chance.h"
#include "wheel_order.h"

namespace quorbly {
namespace {

/// More drafts give better boards early on, and leave poorer letter sets for the end of the game.
constexpr int kDraftsPerPuzzle = 24;

std::vector<const Word*> holding(std::vector<const Word*> words, std::optional<char> letter) {
    if (letter) std::erase_if(words, [&](const Word* word) { return word->text.find(*letter) == std::string::npos; });
    return words;
}

}  // namespace

PuzzleMaker::PuzzleMaker(const Lexicon& lexicon, std::uint64_t seed) : lexicon_(lexicon), random_(seed) {
    for (int size = kShortestWord; size <= kLongestWord; ++size) {
        for (const auto& letters : lexicon.letterSets(size)) unused_[size].push_back({letters, lexicon.spell(letters)});
    }
}

Puzzle PuzzleMaker::make(const Order& order, AnswerPicker& picker) {
    const Draft best = bestDraft(order, picker);
    Puzzle puzzle{.wheel = best.letters, .requiredLetter = best.requiredLetter};
    for (const Word* word : best.selection.answers) puzzle.answers.push_back(word->text);
    // The coins lie on the longer half of the board.
    if (order.hasCoinLine) puzzle.coinLine = random_.range(order.shape.answers / 2, order.shape.answers);
    adopt(puzzle, picker);
    puzzle.wheel = arrangeWheel(puzzle, lexicon_, random_);
    return puzzle;
}

void PuzzleMaker::adopt(Puzzle& puzzle, AnswerPicker& picker) {
    for (const Word* word : holding(lexicon_.spell(puzzle.wheel), puzzle.requiredLetter)) {
        if (std::ranges::count(puzzle.answers, word->text) == 0) puzzle.extras.push_back(word->text);
    }
    std::erase_if(unused_[static_cast<int>(puzzle.wheel.size())],
                  [&](const LetterSet& set) { return std::ranges::is_permutation(set.letters, puzzle.wheel); });
    picker.remember(puzzle);
}

PuzzleMaker::Draft PuzzleMaker::bestDraft(const Order& order, const AnswerPicker& picker) {
    auto& sets = unused_[order.shape.letters];
    Shuffle(random_, sets);
    std::vector<Draft> drafts;
    for (const auto& set : sets) {
        if (auto made = draft(set, order, picker)) drafts.push_back(std::move(*made));
        if (drafts.size() == kDraftsPerPuzzle) break;
    }
    if (drafts.empty()) {
        throw std::runtime_error(fmt::format("no set of {} letters is left that makes {} answers", order.shape.letters,
                                             order.shape.answers));
    }
    return std::ranges::min(drafts, {}, [](const Draft& made) { return made.selection.cost; });
}

std::optional<PuzzleMaker::Draft> PuzzleMaker::draft(const LetterSet& set, const Order& order,
                                                     const AnswerPicker& picker) {
    const auto letter = order.hasRequiredLetter ? std::optional(random_.pick(set.letters)) : std::nullopt;
    const auto words = holding(set.words, letter);
    // The letter is marked on one tile, and has to rule some word out.
    if (letter && (std::ranges::count(set.letters, *letter) > 1 || words.size() == set.words.size())) return {};
    auto selection = picker.pick(words, order.shape);
    if (!selection) return {};
    return Draft{set.letters, letter, std::move(*selection)};
}

}  // namespace quorbly
