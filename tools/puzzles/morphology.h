// Tells a word's dictionary form from its plurals and other inflections, with WordNet's index.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "word_list.h"

namespace quorbly {

class Morphology {
public:
    explicit Morphology(const std::filesystem::path& wordnetFolder);

    /// Whether the word is a noun or verb with -s added, as CATS and TRIES are and NEWS and GLASS are not.
    bool isSForm(const std::string& word) const;
    /// Whether the word is only another with -ed, -ing, -er or -est added, as WALKED is and SEED and OFFER are not.
    bool isInflected(const std::string& word) const;
    /// Whether the word has an entry of its own as a noun, verb, adjective or adverb, as THE and ITS have not.
    bool isHeadword(const std::string& word) const;
    /// What the word shares with its relatives: WALK for WALKED, FOOT for FEET, and otherwise the word itself.
    std::string stem(const std::string& word) const;

private:
    std::optional<std::string> uninflect(const std::string& word) const;

    WordSet nouns_;
    WordSet verbs_;
    WordSet adjectives_;
    WordSet adverbs_;
    std::map<std::string, std::string> irregularSingulars_;
};

}  // namespace quorbly
