/*
 * Looks a word up in WordNet's index, data, exception and count files and ranks the senses it
 * finds. For each part of speech, a volume works out the word's possible base forms, follows each
 * form's index entry to offsets in the data file, and pairs each sense with its number of uses.
 * The senses of all parts are then sorted together and cut to a limit, and the glossary's are put
 * before them. Volumes and their open files last for one lookup.
 */
#include "backend/dictionary/dictionary.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <span>
#include <sstream>

#include "backend/dictionary/sorted_file.h"

namespace quorbly::backend {
namespace {

// Limits WordNet's senses only; glossary lines come on top.
constexpr std::size_t kMaxDefinitions = 10;
constexpr std::size_t kShortestBase = 2;

struct Ending {
    std::string_view inflected;
    std::string_view base;
};

// Tried in order, and the first whose base is in the index wins: "boxes" fails as "boxe", then
// gives "box".
constexpr Ending kNounEndings[] = {{"s", ""},      {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
                                   {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
// For "ed" and "ing" the base with an "e" is tried first, so "hoping" gives "hope" and not "hop".
constexpr Ending kVerbEndings[] = {{"s", ""},  {"ies", "y"}, {"es", ""}, {"ed", "e"},
                                   {"ed", ""}, {"ing", "e"}, {"ing", ""}};
constexpr Ending kAdjectiveEndings[] = {{"er", "e"}, {"est", "e"}, {"er", ""}, {"est", ""}};

struct PartOfSpeech {
    const char* name;
    const char* fileTag;
    std::string_view senseTypes;  ///< The digits that stand for it in a sense key.
    std::span<const Ending> endings;
    bool endingsMislead = false;  ///< "Corner" is no comparative.
};

constexpr PartOfSpeech kPartsOfSpeech[] = {
    {"noun", "noun", "1", kNounEndings},
    {"verb", "verb", "2", kVerbEndings},
    {"adjective", "adj", "35", kAdjectiveEndings, true},
    {"adverb", "adv", "4", {}},
};

struct Form {
    std::string lemma;
    bool doubtful = false;
};

struct Sense {
    Definition definition;
    bool name = false;  ///< Of a person or a place, or an abbreviation.
    bool doubtful = false;
    int uses = 0;
    bool inflected = false;

    // Smaller comes first, and false before true: ordinary words before names, sure forms before
    // doubtful ones, then more uses, negated so that 12 goes before 3, and last the word itself
    // before its bases.
    [[nodiscard]] auto rank() const { return std::tuple(name, doubtful, -uses, inflected); }
};

std::vector<std::string> fieldsOf(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// The definition in a line of a data file, without the examples that follow it, as a sentence.
std::string glossOf(const std::string& line) {
    const std::size_t bar = line.find("| ");
    std::string gloss = bar == std::string::npos ? "" : line.substr(bar + 2);
    // An absent marker gives npos, on which erase would throw, so the position is capped at the
    // end, where nothing is removed.
    for (const char* example : {"; \"", ": \"", ";\"", ", \""})
        gloss.erase(std::min(gloss.find(example), gloss.size()));
    gloss.erase(gloss.find_last_not_of(" ;:.") + 1);
    std::ranges::replace(gloss, '`', '\'');
    if (!gloss.empty()) gloss[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(gloss[0])));
    return gloss + '.';
}

/// A data file spells a lemma as it is written, so a name is not found there in lower case.
bool spellsInLowerCase(const std::string& line, const std::string& lemma) {
    // Only the part before the bar lists lemmas; the gloss may use the word too. An adjective may
    // have a marker straight after it, as in "asleep(p)".
    const std::string_view head = std::string_view(line).substr(0, line.find('|'));
    return head.find(' ' + lemma + ' ') != std::string::npos || head.find(' ' + lemma + '(') != std::string::npos;
}

/// The files of one part of speech.
class Volume {
public:
    Volume(const std::filesystem::path& folder, const PartOfSpeech& part)
        : part_(part),
          index_(folder / (std::string("index.") + part.fileTag)),
          data_(folder / (std::string("data.") + part.fileTag)),
          irregular_(folder / (std::string(part.fileTag) + ".exc")),
          uses_(folder / "cntlist.rev") {}

    void addSenses(const std::string& word, std::vector<Sense>& senses) {
        for (const Form& form : formsOf(word)) {
            std::map<int, int> uses = usesBySense(form.lemma);
            // A sense's number is its place in the index entry, counted from one, and is the key
            // into the counts; a sense without a count gets zero.
            int number = 0;
            for (const std::streamoff offset : offsetsOf(form.lemma)) {
                const std::string line = data_.lineAt(offset);
                senses.push_back({{form.lemma, part_.name, glossOf(line)},
                                  !spellsInLowerCase(line, form.lemma),
                                  form.doubtful,
                                  uses[++number],
                                  form.lemma != word});
            }
        }
    }

private:
    /// The word itself, and its irregular bases or else its first regular one.
    std::vector<Form> formsOf(const std::string& word) {
        std::vector<Form> forms{{word}};
        const std::vector<std::string> listed = irregular_.linesStartingWith(word + ' ');
        for (const std::string& line : listed) {
            for (const std::string& base : fieldsOf(line)) {
                if (base != word) forms.push_back({base});
            }
        }
        // Listed bases, as in "geese goose", replace the rules below, and a word such as "glass"
        // does not lose its last "s".
        if (!listed.empty() || word.ends_with("ss")) return forms;
        for (const Ending& ending : part_.endings) {
            if (!word.ends_with(ending.inflected)) continue;
            const std::string base = word.substr(0, word.size() - ending.inflected.size()).append(ending.base);
            if (base.size() < kShortestBase || offsetsOf(base).empty()) continue;
            forms.push_back({base, part_.endingsMislead});
            break;
        }
        return forms;
    }

    /// An index line is "lemma part count ... offset...", with `count` offsets, commonest first.
    std::vector<std::streamoff> offsetsOf(const std::string& lemma) {
        std::vector<std::streamoff> offsets;
        for (const std::string& line : index_.linesStartingWith(lemma + ' ')) {
            const std::vector<std::string> fields = fieldsOf(line);
            // In "cat n 2 1 @ 2 1 00000010 00000020" the third field is 2, so the last two fields
            // are the offsets, 10 and 20. The cap keeps the span within the fields.
            const std::size_t count = std::min<std::size_t>(std::stoul(fields.at(2)), fields.size());
            for (const std::string& offset : std::span(fields).last(count)) offsets.push_back(std::stoll(offset));
        }
        return offsets;
    }

    /// A line of the count list is "lemma%type:... sense-number uses".
    std::map<int, int> usesBySense(const std::string& lemma) {
        std::map<int, int> uses;
        for (const std::string& line : uses_.linesStartingWith(lemma + '%')) {
            // One list covers all parts of speech; the digit after the percent sign tells them
            // apart, as in "cat%1:" for a noun.
            if (part_.senseTypes.find(line[lemma.size() + 1]) == std::string_view::npos) continue;
            const std::vector<std::string> fields = fieldsOf(line);
            int& count = uses[std::stoi(fields.at(1))];
            // Where several lines give the same sense number, the largest count stands.
            count = std::max(count, std::stoi(fields.at(2)));
        }
        return uses;
    }

    const PartOfSpeech& part_;
    SortedFile index_;
    SortedFile data_;
    SortedFile irregular_;
    SortedFile uses_;
};

}  // namespace

std::vector<Definition> define(const std::filesystem::path& folder, const std::filesystem::path& glossary,
                               std::string word) {
    // A phrase, a hyphen or a digit finds nothing.
    if (word.empty() || !std::ranges::all_of(word, [](unsigned char c) { return std::isalpha(c) != 0; })) return {};
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });

    std::vector<Sense> senses;
    for (const PartOfSpeech& part : kPartsOfSpeech) Volume(folder, part).addSenses(word, senses);
    // Stable, so senses of equal rank keep the order of the parts table and of the index.
    std::ranges::stable_sort(senses, {}, &Sense::rank);
    senses.resize(std::min(senses.size(), kMaxDefinitions));

    std::vector<Definition> definitions;
    for (const std::string& line : SortedFile(glossary).linesStartingWith(word + ' ')) {
        // The text starts after the second space: in "the article used before nouns" the search
        // begins at 4, finds the space at 11 and takes the text from 12.
        const std::size_t textStart = line.find(' ', word.size() + 1) + 1;
        definitions.push_back({word, fieldsOf(line).at(1), line.substr(textStart)});
    }
    for (Sense& sense : senses) definitions.push_back(std::move(sense.definition));
    return definitions;
}

}  // namespace quorbly::backend
