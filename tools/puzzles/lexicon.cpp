/*
 * Merges word lists into a table of playable words, filed under their letters in alphabetical
 * order, so that anagrams share one entry. The constructor does all the reading and fixes each
 * word's flags; the queries then only look things up. A wheel is spelled by trying each distinct
 * subset of its letters as a key, so keys and subsets must be sorted in the same way.
 */
#include "lexicon.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "morphology.h"

namespace quorbly {
namespace {

// SCOWL sorts its words into sizes, from 10 (everybody's) to 95 (nobody's).
constexpr int kCoreSize = 10;
constexpr int kEverydaySize = 20;
constexpr int kAcceptedSize = 70;
constexpr int kSizes[] = {10, 20, 35, 40, 50, 55, 60, 70};

constexpr std::string_view kAnswerSpellings[] = {"english", "american"};
constexpr std::string_view kAcceptedSpellings[] = {"english",   "american",  "british",           "british_z",
                                                   "variant_1", "variant_2", "british_variant_1", "british_variant_2"};

// Sizes add up: a largest size of 20 reads the lists of 10 and 20 for each spelling, and a word
// found in several is kept once.
WordSet readScowl(const std::filesystem::path& folder, std::span<const std::string_view> spellings, int largestSize) {
    WordSet words;
    for (const auto spelling : spellings) {
        for (const int size : kSizes) {
            if (size <= largestSize) words.merge(readWords(folder / fmt::format("{}-words.{}", spelling, size)));
        }
    }
    return words;
}

bool fitsOnAWheel(const std::string& text) {
    // The letter test also drops words with capitals, apostrophes or accents.
    return text.size() >= kShortestWord && text.size() <= kLongestWord &&
           std::ranges::all_of(text, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

std::string sorted(std::string letters) {
    std::ranges::sort(letters);
    return letters;
}

}  // namespace

Lexicon::Lexicon(const WordSources& sources)
    : blocked_(readWords(sources.lists / "blocked_words.txt")),
      retired_(readWords(sources.lists / "retired_answers.txt")) {
    const Morphology morphology(sources.wordnet);
    auto accepted = readScowl(sources.scowl, kAcceptedSpellings, kAcceptedSize);
    accepted.merge(readWords(sources.lists / "more_extras.txt"));
    const auto core = readScowl(sources.scowl, kAnswerSpellings, kCoreSize);
    auto everyday = readScowl(sources.scowl, kAnswerSpellings, kEverydaySize);
    // Retired answers still join the everyday words, so canBeAnswer does not exclude them;
    // isRetired is what tells them apart.
    for (const auto& [list, words] : {std::pair{"more_answers.txt", readWords(sources.lists / "more_answers.txt")},
                                      {"retired_answers.txt", retired_}}) {
        for (const auto& text : words) {
            // The table is built from accepted alone, so without this check a listed word missing
            // from it would be dropped in silence.
            if (!accepted.contains(text)) throw std::runtime_error(fmt::format("{}: unknown word {}", list, text));
            everyday.insert(text);
        }
    }
    // This comes after the additions, so a word that is in both lists does not become an answer.
    for (const auto& text : readWords(sources.lists / "never_answers.txt")) everyday.erase(text);

    for (const auto& text : accepted) {
        if (!fitsOnAWheel(text) || isBlocked(text)) continue;
        // With no -s form on any board, players never have to guess which plurals count.
        anagrams_[sorted(text)].push_back({.text = text,
                                           .stem = morphology.stem(text),
                                           .canBeAnswer = everyday.contains(text) && !morphology.isSForm(text),
                                           .isCore = core.contains(text),
                                           .isInflected = morphology.isInflected(text),
                                           .isHeadword = morphology.isHeadword(text)});
    }
}

std::vector<std::string> Lexicon::letterSets(int size) const {
    std::vector<std::string> sets;
    for (const auto& [letters, words] : anagrams_) {
        // Keys are already sorted and the map is walked in order, so the sets come out in the same
        // order on each run.
        if (std::ssize(letters) == size && std::ranges::any_of(words, &Word::canBeAnswer)) sets.push_back(letters);
    }
    return sets;
}

// The pointers lead into anagrams_, so the lexicon must outlive them.
std::vector<const Word*> Lexicon::spell(std::string letters) const {
    WordSet subsets = {""};
    // Sorted input makes each subset a sorted key and lets repeated letters collapse: "too"
    // becomes "oot" and gives six subsets, counting the empty one, instead of eight.
    for (const char letter : sorted(std::move(letters))) {
        // The loop walks a copy because it inserts into the set itself.
        for (const auto& subset : WordSet(subsets)) subsets.insert(subset + letter);
    }
    std::vector<const Word*> words;
    for (const auto& subset : subsets) {
        const auto found = anagrams_.find(subset);
        if (found == anagrams_.end()) continue;
        for (const auto& word : found->second) words.push_back(&word);
    }
    std::ranges::sort(words, inBoardOrder);
    return words;
}

bool Lexicon::isBlocked(std::string_view text) const {
    // One final S is ignored, so listing a word also blocks that word with an S added, but not the
    // other way round.
    return blocked_.contains(text) || (text.ends_with('s') && blocked_.contains(text.substr(0, text.size() - 1)));
}

bool inBoardOrder(const Word* first, const Word* second) {
    return first->length() != second->length() ? first->length() < second->length() : first->text < second->text;
}

}  // namespace quorbly
