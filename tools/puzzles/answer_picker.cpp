#include "answer_picker.h"

#include <algorithm>

#include "board_size.h"

namespace quorbly {
namespace {

/// After its rest an answer is unwelcome for a while longer.
constexpr int kStalePuzzles = 50;

constexpr int kUncommonCost = 10;
constexpr int kInflectedCost = 35;
constexpr int kNoHeadwordCost = 15;
constexpr int kEarlierUseCost = 3;
/// For each answer of the same length on the board, so that a board climbs from short words to long ones.
constexpr int kSameLengthCost = 12;
/// The word that uses every letter is the one that players remember.
constexpr int kKeyWordWeight = 3;
/// An everyday word that is not on the board is a small let-down for whoever finds it, the more so on a
/// small board: this cost is divided by the number of answers.
constexpr int kLeftOverCost = 80;

struct Candidate {
    const Word* word = nullptr;
    int cost = 0;
};

int costOnBoard(const Candidate& candidate, const Selection& board) {
    const auto sameLength = std::ranges::count(board.answers, candidate.word->length(), &Word::length);
    return candidate.cost + kSameLengthCost * static_cast<int>(sameLength);
}

/// Moves a candidate to the board, and drops its relatives.
void take(Candidate chosen, std::vector<Candidate>& candidates, Selection& board) {
    board.cost += costOnBoard(chosen, board);
    board.answers.insert(std::ranges::upper_bound(board.answers, chosen.word, inBoardOrder), chosen.word);
    std::erase_if(candidates, [&](const Candidate& other) { return other.word->stem == chosen.word->stem; });
}

bool isReadable(const Selection& board) {
    std::vector<std::string> answers;
    for (const Word* word : board.answers) answers.push_back(word->text);
    return isReadableBoard(answers);
}

}  // namespace

std::optional<Selection> AnswerPicker::pick(std::span<const Word* const> words, Shape shape) const {
    std::vector<Candidate> candidates;
    std::optional<Candidate> keyWord;
    for (const Word* word : words) {
        const auto cost = word->canBeAnswer ? costOf(*word) : std::nullopt;
        if (!cost) continue;
        candidates.push_back({word, *cost});
        const Candidate asKeyWord{word, *cost * kKeyWordWeight};
        if (word->length() == shape.letters && (!keyWord || asKeyWord.cost < keyWord->cost)) keyWord = asKeyWord;
    }
    if (!keyWord) return std::nullopt;

    Selection board;
    take(*keyWord, candidates, board);
    while (std::ssize(board.answers) < shape.answers) {
        if (candidates.empty()) return std::nullopt;
        const auto cost = [&](const Candidate& candidate) { return costOnBoard(candidate, board); };
        take(std::ranges::min(candidates, {}, cost), candidates, board);
    }
    if (!isReadable(board)) return std::nullopt;
    const int leftOver = static_cast<int>(std::ranges::count_if(words, &Word::canBeAnswer)) - shape.answers;
    board.cost += kLeftOverCost * leftOver / shape.answers;
    return board;
}

void AnswerPicker::remember(const Puzzle& puzzle) {
    for (const auto& answer : puzzle.answers) {
        Usage& usage = usage_[answer];
        ++usage.times;
        usage.lastPuzzle = puzzleCount_;
    }
    ++puzzleCount_;
}

std::optional<int> AnswerPicker::costOf(const Word& word) const {
    const int cost = (word.isCore ? 0 : kUncommonCost) + (word.isInflected ? kInflectedCost : 0) +
                     (word.isHeadword ? 0 : kNoHeadwordCost);
    const auto found = usage_.find(word.text);
    if (found == usage_.end()) return cost;
    const int age = puzzleCount_ - found->second.lastPuzzle;
    if (age <= kRestPuzzles) return std::nullopt;
    return cost + kEarlierUseCost * found->second.times + std::max(0, kStalePuzzles - age);
}

}  // namespace quorbly
