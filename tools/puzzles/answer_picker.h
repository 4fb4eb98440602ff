// Chooses a board's answers so that a run of puzzles stays familiar without repeating itself.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lexicon.h"
#include "puzzle.h"

namespace quorbly {

struct Selection {
    /// In the order of the board's lines.
    std::vector<const Word*> answers;
    /// Lower is more fun.
    int cost = 0;
};

/// One picker serves one run of puzzles, in the order in which they are played.
class AnswerPicker {
public:
    /// An answer sits out this many puzzles.
    static constexpr int kRestPuzzles = 8;

    /// The best board of that shape from a wheel's words; nothing when they do not make one.
    std::optional<Selection> pick(std::span<const Word* const> words, Shape shape) const;
    /// Notes the next puzzle of the run.
    void remember(const Puzzle& puzzle);

private:
    struct Usage {
        int times = 0;
        int lastPuzzle = 0;
    };

    /// Nothing while the word is resting.
    std::optional<int> costOf(const Word& word) const;

    std::map<std::string, Usage> usage_;
    int puzzleCount_ = 0;
};

}  // namespace quorbly
