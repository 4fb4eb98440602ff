// The words that the game accepts, and which of them are fit to be answers.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "word_list.h"

namespace quorbly {

inline constexpr int kShortestWord = 3;
inline constexpr int kLongestWord = 8;

struct Word {
    std::string text;
    /// Words of one stem never share a board.
    std::string stem;
    /// An everyday word. Any other counts only as an extra word.
    bool canBeAnswer = false;
    /// Among the few thousand most frequent words.
    bool isCore = false;
    /// See Morphology. An inflected word, or one that is no headword, is duller to find.
    bool isInflected = false;
    bool isHeadword = false;

    int length() const { return static_cast<int>(text.size()); }
};

struct WordSources {
    std::filesystem::path scowl = "/usr/share/dict/scowl";
    std::filesystem::path wordnet = "/usr/share/wordnet";
    /// The folder of the hand-kept lists, which docs/content.md describes.
    std::filesystem::path lists = "tools/puzzles";
};

class Lexicon {
public:
    /// Throws when a source cannot be read.
    explicit Lexicon(const WordSources& sources);

    /// Every set of `size` letters that an answer uses up, each in alphabetical order.
    std::vector<std::string> letterSets(int size) const;
    /// Every word that these letters can spell, shortest first and then in alphabetical order.
    std::vector<const Word*> spell(std::string letters) const;
    /// Whether this is a slur or an obscenity.
    bool isBlocked(std::string_view text) const;
    /// Whether this was an answer once, and is to be one no longer.
    bool isRetired(std::string_view text) const { return retired_.contains(text); }

private:
    WordSet blocked_;
    WordSet retired_;
    std::map<std::string, std::vector<Word>> anagrams_;
};

/// The order of the lines on a board.
bool inBoardOrder(const Word* first, const Word* second);

}  // namespace quorbly
