// Definitions from WordNet's files, which are searched on disk: nothing is loaded or kept.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorbly::backend {

struct Definition {
    std::string word;  ///< The base form that is defined.
    std::string partOfSpeech;
    std::string text;
};

/// The commonest senses of a word, or of the words that it is an inflection of, commonest first.
/// WordNet has no pronouns, prepositions or conjunctions. Those are in `glossary`, a file of sorted lines of
/// "word part-of-speech definition", whose senses come first.
std::vector<Definition> define(const std::filesystem::path& folder, const std::filesystem::path& glossary,
                               std::string word);

}  // namespace quorbly::backend
