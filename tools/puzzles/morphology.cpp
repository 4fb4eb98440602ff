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
constexpr Ending kVerbEndings[] = {{"ed", "e"}, {"ed", ""}, {"ied", "y"}, {"ing", "e"}, {"ing", ""}};
constexpr Ending kMenEnding[] = {{"men", "man"}};
/// WordNet lists so many two-letter symbols that GAS and HIS would pass for plurals.
constexpr std::size_t kShortestStem = 3;

WordSet readIndex(const std::filesystem::path& file) {
    WordSet lemmas;
    for (const auto& line : readLines(file)) lemmas.insert(line.substr(0, line.find(' ')));
    return lemmas;
}

std::optional<std::string> detach(const std::string& word, std::span<const Ending> endings, const WordSet& lemmas) {
    for (const auto& [inflected, plain] : endings) {
        if (!word.ends_with(inflected)) continue;
        const auto stem = word.substr(0, word.size() - inflected.size()).append(plain);
        if (stem.size() >= kShortestStem && lemmas.contains(stem)) return stem;
    }
    return std::nullopt;
}

}  // namespace

Morphology::Morphology(const std::filesystem::path& wordnetFolder)
    : nouns_(readIndex(wordnetFolder / "index.noun")), verbs_(readIndex(wordnetFolder / "index.verb")) {
    for (const auto& line : readLines(wordnetFolder / "noun.exc")) {
        std::string plural, singular;
        if (std::istringstream(line) >> plural >> singular) irregularSingulars_.emplace(plural, singular);
    }
}

bool Morphology::isSForm(const std::string& word) const {
    return !word.ends_with("ss") && (detach(word, kSEndings, nouns_) || detach(word, kSEndings, verbs_));
}

bool Morphology::isVerbForm(const std::string& word) const {
    return verbOf(word) && !nouns_.contains(word);
}

std::string Morphology::stem(const std::string& word) const {
    if (const auto found = irregularSingulars_.find(word); found != irregularSingulars_.end()) return found->second;
    if (const auto singular = detach(word, kMenEnding, nouns_)) return *singular;
    if (word.ends_with('s')) return word.substr(0, word.find_last_not_of('s') + 1);
    return verbOf(word).value_or(word);
}

std::optional<std::string> Morphology::verbOf(const std::string& word) const {
    if (const auto verb = detach(word, kVerbEndings, verbs_)) return verb;
    // STOPPED and RUNNING double the verb's last letter.
    for (const std::string_view ending : {"ed", "ing"}) {
        if (!word.ends_with(ending) || word.size() <= kShortestStem + ending.size()) continue;
        const auto last = word.size() - ending.size() - 1;
        if (word[last] == word[last - 1] && verbs_.contains(word.substr(0, last))) return word.substr(0, last);
    }
    return std::nullopt;
}

}  // namespace quorbly
