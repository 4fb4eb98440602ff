/*
 * Traces a word back to a plainer form by swapping its ending and accepting the result only if
 * WordNet lists it. The constructor loads the lemmas of each part of speech and the irregular
 * plurals, and the queries differ in which endings they try against which lemmas. The order of the
 * attempts matters, because the first match wins.
 */
#include "morphology.h"

#include <span>
#include <sstream>

namespace quorbly {
namespace {

struct Ending {
    std::string_view inflected;
    std::string_view plain;
};

constexpr Ending kSEndings[] = {{"s", ""},      {"ies", "y"}, {"ses", "s"},   {"xes", "x"}, {"zes", "z"},
                                {"ches", "ch"}, {"oes", "o"}, {"shes", "sh"}, {"ves", "f"}, {"ves", "fe"}};
// The endings that restore an E come first, so HOPED gives HOPE and not HOP.
constexpr Ending kVerbEndings[] = {{"ed", "e"}, {"ed", ""}, {"ied", "y"}, {"ing", "e"}, {"ing", ""}};
constexpr Ending kAdjectiveEndings[] = {{"er", "e"},  {"er", ""},  {"ier", "y"},
                                        {"est", "e"}, {"est", ""}, {"iest", "y"}};
constexpr Ending kMenEnding[] = {{"men", "man"}};
/// WordNet lists so many two-letter symbols that GAS and HIS would pass for plurals.
constexpr std::size_t kShortestStem = 3;

WordSet readIndex(const std::filesystem::path& file) {
    WordSet lemmas;
    // The lemma is the text before the first space; the rest of an index line is not used.
    for (const auto& line : readLines(file)) lemmas.insert(line.substr(0, line.find(' ')));
    return lemmas;
}

std::optional<std::string> detach(const std::string& word, std::span<const Ending> endings, const WordSet& lemmas) {
    for (const auto& [inflected, plain] : endings) {
        if (!word.ends_with(inflected)) continue;
        auto stem = word.substr(0, word.size() - inflected.size()).append(plain);
        if (stem.size() < kShortestStem) continue;
        // The full stem is tried before a doubled letter is cut, so FALLING gives FALL. STOPPED
        // fails as STOPPE and STOPP, then loses a P and gives STOP.
        if (lemmas.contains(stem)) return stem;
        // STOPPED and BIGGER double the last letter.
        const char last = stem.back();
        stem.pop_back();
        if (stem.size() >= kShortestStem && stem.back() == last && lemmas.contains(stem)) return stem;
    }
    return std::nullopt;
}

}  // namespace

Morphology::Morphology(const std::filesystem::path& wordnetFolder)
    : nouns_(readIndex(wordnetFolder / "index.noun")),
      verbs_(readIndex(wordnetFolder / "index.verb")),
      adjectives_(readIndex(wordnetFolder / "index.adj")),
      adverbs_(readIndex(wordnetFolder / "index.adv")) {
    for (const auto& line : readLines(wordnetFolder / "noun.exc")) {
        std::string plural, singular;
        // Only the first two words of a line count, a line with fewer is skipped, and the first
        // entry for a plural stays.
        if (std::istringstream(line) >> plural >> singular) irregularSingulars_.emplace(plural, singular);
    }
}

bool Morphology::isSForm(const std::string& word) const {
    // Verbs are tried as well as nouns, since -s also marks forms such as SINGS. The -ss test
    // keeps words like GLASS out.
    return !word.ends_with("ss") && (detach(word, kSEndings, nouns_) || detach(word, kSEndings, verbs_));
}

bool Morphology::isHeadword(const std::string& word) const {
    return nouns_.contains(word) || verbs_.contains(word) || adjectives_.contains(word) || adverbs_.contains(word);
}

// SEED comes apart as SEE but is a noun itself, so it does not count; BUILDING does, noun or not.
bool Morphology::isInflected(const std::string& word) const {
    // Nearly every -ing form is a noun too.
    return uninflect(word) && (word.ends_with("ing") || !nouns_.contains(word));
}

// Stems serve for comparison and need not be words: GLASS gives GLA. A word with no simpler form
// is its own stem.
std::string Morphology::stem(const std::string& word) const {
    // NEWS is no plural, but beside NEW it looks like one.
    if (word.ends_with('s')) return word.substr(0, word.find_last_not_of('s') + 1);
    if (const auto found = irregularSingulars_.find(word); found != irregularSingulars_.end()) return found->second;
    if (const auto singular = detach(word, kMenEnding, nouns_)) return *singular;
    return uninflect(word).value_or(word);
}

std::optional<std::string> Morphology::uninflect(const std::string& word) const {
    if (auto verb = detach(word, kVerbEndings, verbs_)) return verb;
    // A noun is not read as a comparative, so NUMBER is not traced to NUMB.
    return nouns_.contains(word) ? std::nullopt : detach(word, kAdjectiveEndings, adjectives_);
}

}  // namespace quorbly
