// Makes puzzles to order, never from the same letters twice.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "answer_picker.h"
#include "lexicon.h"
#include "platform/engine/core/random.h"
#include "puzzle.h"

namespace quorbly {

class PuzzleMaker {
public:
    PuzzleMaker(const Lexicon& lexicon, std::uint64_t seed);

    /// The next puzzle of the run that `picker` serves. Throws when the remaining letter sets cannot fill the order.
    Puzzle make(const Order& order, AnswerPicker& picker);
    /// Takes a puzzle that has its wheel and answers as the next of the run, and gives it its extra words.
    void adopt(Puzzle& puzzle, AnswerPicker& picker);
    /// Deals again, in place and from letters that no puzzle uses, each puzzle of a run that has a retired answer.
    /// Until then a retired word counts as any other, so that every other puzzle stays as it was dealt before.
    void redealRetired(std::span<Puzzle* const> run);

private:
    struct LetterSet {
        std::string letters;
        std::vector<const Word*> words;
    };

    struct Draft {
        std::string letters;
        std::optional<char> requiredLetter;
        Selection selection;
    };

    /// While a puzzle is dealt again: the answers that its board must not have.
    using Barred = WordSet;

    Draft bestDraft(const Order& order, const AnswerPicker& picker, Random& random, const Barred* barred = nullptr);
    std::optional<Draft> draft(const LetterSet& set, const Order& order, const AnswerPicker& picker, Random& random,
                               const Barred* barred);
    /// The puzzle of the draft, as the next of the run.
    Puzzle deal(const Draft& draft, std::optional<int> coinLine, AnswerPicker& picker, Random& random);
    [[nodiscard]] bool holdsRetired(const Puzzle& puzzle) const;
    Puzzle redeal(const Puzzle& dealt, AnswerPicker& picker, const Barred& barred);

    const Lexicon& lexicon_;
    Random random_;
    /// Of its own, so that the other puzzles draw what they drew before.
    Random redealRandom_;
    /// By number of letters.
    std::map<int, std::vector<LetterSet>> unused_;
};

}  // namespace quorbly
