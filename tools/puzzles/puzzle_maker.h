// Makes puzzles to order, never from the same letters twice.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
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

    Draft bestDraft(const Order& order, const AnswerPicker& picker);
    std::optional<Draft> draft(const LetterSet& set, const Order& order, const AnswerPicker& picker);

    const Lexicon& lexicon_;
    Random random_;
    /// By number of letters.
    std::map<int, std::vector<LetterSet>> unused_;
};

}  // namespace quorbly
