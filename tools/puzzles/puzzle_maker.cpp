/*
 * Deals puzzles by shuffling the unused letter sets of the size asked for, drafting a board from
 * one set after another and keeping the cheapest. A draft takes nothing away; only `adopt` fills
 * in the extras, strikes the letters from the unused sets and tells the picker, so what one call
 * deals changes what the next can draw. `redealRetired` draws from the same unused sets, so it
 * belongs after the other puzzles have been made or adopted.
 */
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
// Gives the second generator a seed of its own that still follows from the one seed passed in.
constexpr std::uint64_t kRedealSalt = 0x9e3779b97f4a7c15;

// The list comes in by value, so the caller's keeps its words. Without a letter it goes back
// whole.
std::vector<const Word*> holding(std::vector<const Word*> words, std::optional<char> letter) {
    if (letter) std::erase_if(words, [&](const Word* word) { return word->text.find(*letter) == std::string::npos; });
    return words;
}

}  // namespace

// The lexicon is kept by reference and must outlive the maker.
PuzzleMaker::PuzzleMaker(const Lexicon& lexicon, std::uint64_t seed)
    : lexicon_(lexicon), random_(seed), redealRandom_(seed ^ kRedealSalt) {
    // The words of each letter set are looked up once here, since `draft` may visit the same set
    // for many puzzles.
    for (int size = kShortestWord; size <= kLongestWord; ++size) {
        for (const auto& letters : lexicon.letterSets(size)) unused_[size].push_back({letters, lexicon.spell(letters)});
    }
}

Puzzle PuzzleMaker::make(const Order& order, AnswerPicker& picker) {
    const Draft best = bestDraft(order, picker, random_);
    // The coins lie on the longer half of the board.
    std::optional<int> coinLine;
    // Integer division sets the lower bound: 3 for a board of 7 answers.
    if (order.hasCoinLine) coinLine = random_.range(order.shape.answers / 2, order.shape.answers);
    return deal(best, coinLine, picker, random_);
}

Puzzle PuzzleMaker::deal(const Draft& draft, std::optional<int> coinLine, AnswerPicker& picker, Random& random) {
    Puzzle puzzle{.wheel = draft.letters, .requiredLetter = draft.requiredLetter, .coinLine = coinLine};
    for (const Word* word : draft.selection.answers) puzzle.answers.push_back(word->text);
    // This has to come before the wheel is arranged, as `arrangeWheel` also looks at the extras.
    adopt(puzzle, picker);
    puzzle.wheel = arrangeWheel(puzzle, lexicon_, random);
    return puzzle;
}

void PuzzleMaker::adopt(Puzzle& puzzle, AnswerPicker& picker) {
    for (const Word* word : holding(lexicon_.spell(puzzle.wheel), puzzle.requiredLetter)) {
        if (std::ranges::count(puzzle.answers, word->text) == 0) puzzle.extras.push_back(word->text);
    }
    // An adopted puzzle may bring its letters in wheel order, so they are compared as a
    // permutation: a wheel of "tca" strikes out the set "act".
    std::erase_if(unused_[static_cast<int>(puzzle.wheel.size())],
                  [&](const LetterSet& set) { return std::ranges::is_permutation(set.letters, puzzle.wheel); });
    picker.remember(puzzle);
}

// The run changes in place, so the picker built for a later puzzle remembers the new answers of an
// earlier one and not those it replaced.
void PuzzleMaker::redealRetired(std::span<Puzzle* const> run) {
    for (std::size_t place = 0; place < run.size(); ++place) {
        if (!holdsRetired(*run[place])) continue;
        AnswerPicker picker;
        for (const Puzzle* before : run.first(place)) picker.remember(*before);
        Barred barred;
        // The picker knows only what came before, so the answers of the puzzles that follow are
        // barred by hand. Near the end fewer are left: at place 7 of 10, at most 2.
        const std::size_t rest = std::min<std::size_t>(AnswerPicker::kRestPuzzles, run.size() - place - 1);
        for (const Puzzle* after : run.subspan(place + 1, rest)) {
            barred.insert(after->answers.begin(), after->answers.end());
        }
        *run[place] = redeal(*run[place], picker, barred);
    }
}

bool PuzzleMaker::holdsRetired(const Puzzle& puzzle) const {
    return std::ranges::any_of(puzzle.answers,
                               [this](const std::string& answer) { return lexicon_.isRetired(answer); });
}

// The new puzzle keeps the old one's shape and coin line, which still fits because the number of
// answers is the same. A required letter is drawn afresh and may differ.
Puzzle PuzzleMaker::redeal(const Puzzle& dealt, AnswerPicker& picker, const Barred& barred) {
    const Order order{.shape = {static_cast<int>(dealt.wheel.size()), static_cast<int>(dealt.answers.size())},
                      .hasCoinLine = dealt.coinLine.has_value(),
                      .hasRequiredLetter = dealt.requiredLetter.has_value()};
    return deal(bestDraft(order, picker, redealRandom_, &barred), dealt.coinLine, picker, redealRandom_);
}

PuzzleMaker::Draft PuzzleMaker::bestDraft(const Order& order, const AnswerPicker& picker, Random& random,
                                          const Barred* barred) {
    auto& sets = unused_[order.shape.letters];
    // This reorders the stored sets themselves, so the outcome depends on earlier calls as well as
    // on the generator.
    Shuffle(random, sets);
    std::vector<Draft> drafts;
    for (const auto& set : sets) {
        if (auto made = draft(set, order, picker, random, barred)) drafts.push_back(std::move(*made));
        // Sets that yield no draft don't count, so a hard order may search every set and settle
        // for fewer drafts.
        if (drafts.size() == kDraftsPerPuzzle) break;
    }
    if (drafts.empty()) {
        throw std::runtime_error(fmt::format("no set of {} letters is left that makes {} answers", order.shape.letters,
                                             order.shape.answers));
    }
    // The list must not be empty here, which the throw above ensures. On a tie the earliest draft
    // wins.
    return std::ranges::min(drafts, {}, [](const Draft& made) { return made.selection.cost; });
}

std::optional<PuzzleMaker::Draft> PuzzleMaker::draft(const LetterSet& set, const Order& order,
                                                     const AnswerPicker& picker, Random& random, const Barred* barred) {
    // One letter is tried per visit, so a set that fails here may still serve a later puzzle with
    // another letter.
    const auto letter = order.hasRequiredLetter ? std::optional(random.pick(set.letters)) : std::nullopt;
    auto words = holding(set.words, letter);
    // The letter is marked on one tile, and has to rule some word out.
    if (letter && (std::ranges::count(set.letters, *letter) > 1 || words.size() == set.words.size())) return {};
    if (barred) {
        // This only keeps the words off the board. `adopt` spells the letters anew, so a word
        // dropped here can still become an extra.
        std::erase_if(words, [&](const Word* word) {
            return word->canBeAnswer && (lexicon_.isRetired(word->text) || barred->contains(word->text));
        });
    }
    auto selection = picker.pick(words, order.shape);
    if (!selection) return {};
    return Draft{set.letters, letter, std::move(*selection)};
}

}  // namespace quorbly
