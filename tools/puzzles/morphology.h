// Tells a word's dictionary form from its plurals and verb forms, with WordNet's index.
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
    /// Whether the word is only the -ed or -ing form of a verb, as WALKED is and SEED and BUILDING are not.
    bool isVerbForm(const std::string& word) const;
    /// What the word shares with its relatives: WALK for WALKED, FOOT for FEET, and otherwise the word itself.
    std::string stem(const std::string& word) const;

private:
    std::optional<std::string> verbOf(const std::string& word) const;

    WordSet nouns_;
    WordSet verbs_;
    std::map<std::string, std::string> irregularSingulars_;
};

}  // namespace quorbly
