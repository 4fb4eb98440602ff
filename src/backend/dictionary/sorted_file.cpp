/*
 * Bisects over byte offsets, not lines, then reads on from the first match.
 */
#include "backend/dictionary/sorted_file.h"

namespace quorbly::backend {

// The prefix must not be empty: the empty line read at the end is what stops the last loop.
std::vector<std::string> SortedFile::linesStartingWith(std::string_view prefix) {
    stream_.clear();
    std::streamoff low = 0;
    std::streamoff high = stream_.seekg(0, std::ios::end).tellg();
    while (low < high) {
        const std::streamoff middle = low + (high - low) / 2;
        const std::string line = lineFrom(middle);
        // An empty line is taken as the end, so the search moves back.
        if (!line.empty() && line < prefix) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    std::vector<std::string> lines;
    for (std::string line = lineFrom(low); line.starts_with(prefix); line = nextLine()) lines.push_back(line);
    return lines;
}

std::string SortedFile::lineAt(std::streamoff offset) {
    stream_.clear();
    stream_.seekg(offset);
    return nextLine();
}

std::string SortedFile::lineFrom(std::streamoff offset) {
    if (offset == 0) return lineAt(0);
    // Starting one byte early skips the rest of a line already begun, yet keeps one that starts
    // exactly here.
    lineAt(offset - 1);
    return nextLine();
}

std::string SortedFile::nextLine() {
    std::string line;
    std::getline(stream_, line);
    return line;
}

}  // namespace quorbly::backend
