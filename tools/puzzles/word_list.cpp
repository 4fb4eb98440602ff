#include "word_list.h"

#include <sstream>
#include <stdexcept>

#include "platform/engine/core/files.h"

namespace quorbly {
namespace {

/// A wheel has no accents, yet players expect CAFE and NAIVE to count.
std::string withoutAccents(std::string word) {
    // In UTF-8 the letters U+00E0 to U+00FF are this byte followed by 0xA0 to 0xBF.
    constexpr char kLeadByte = '\xc3';
    constexpr std::size_t kFirstTrailByte = 0xa0;
    constexpr std::string_view kPlainLetters = "aaaaaa?ceeeeiiii?nooooo?ouuuuy?y";
    for (auto at = word.find(kLeadByte); at != std::string::npos; at = word.find(kLeadByte)) {
        const std::size_t index = static_cast<unsigned char>(word[at + 1]) - kFirstTrailByte;
        word.replace(at, 2, 1, index < kPlainLetters.size() ? kPlainLetters[index] : '?');
    }
    return word;
}

}  // namespace

std::vector<std::string> readLines(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    std::vector<std::string> lines;
    std::istringstream stream(*text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

WordSet readWords(const std::filesystem::path& file) {
    WordSet words;
    for (const auto& line : readLines(file)) {
        std::istringstream stream(line.substr(0, line.find('#')));
        for (std::string word; stream >> word;) words.insert(withoutAccents(word));
    }
    return words;
}

}  // namespace quorbly
