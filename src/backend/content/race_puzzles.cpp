#include "backend/content/race_puzzles.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include <nlohmann/json.hpp>

namespace quorbly::backend {
namespace {

/// Larger than any board's cells.
constexpr int kLargestScore = 10'000;

/// A number as the game reads a property: blanks around it and a leading plus sign are allowed.
std::optional<int> countIn(const wire::RoomProperties& properties, const char* key) {
    const auto found = properties.find(key);
    if (found == properties.end()) return std::nullopt;
    std::string_view text = found->second;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int number = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || stop != text.data() + text.size() || number < 0) return std::nullopt;
    return number;
}

}  // namespace

const std::optional<std::vector<int>>& RacePuzzles::cells() {
    std::error_code missing;
    const auto changed = std::filesystem::last_write_time(file_, missing);
    const auto size = missing ? 0 : std::filesystem::file_size(file_, missing);
    if (missing) {
        read_ = false;
        return cells_ = std::nullopt;
    }
    if (read_ && changed == changed_ && size == size_) return cells_;
    read_ = true;
    changed_ = changed;
    size_ = size;
    // The races' puzzles are those of the first level of the first category, as the game reads them. A file that the
    // game could not read either checks nothing more than a puzzle's number.
    std::ifstream stream(file_, std::ios::binary);
    const nlohmann::json content = nlohmann::json::parse(stream, nullptr, false);
    try {
        std::vector<int> cells;
        for (const nlohmann::json& words : content.at("/cat/0/levels/0/words"_json_pointer)) {
            // A puzzle's answers are written one after another, each line's letters apart from the next by a bar.
            const std::string answers = words.at("s").get<std::string>();
            cells.push_back(
                static_cast<int>(std::ranges::count_if(answers, [](char letter) { return letter != '|'; })));
        }
        cells_ = std::move(cells);
    } catch (const nlohmann::json::exception&) {
        cells_ = std::nullopt;
    }
    return cells_;
}

std::optional<int> RacePuzzles::count() {
    const std::optional<std::vector<int>>& published = cells();
    return published ? std::optional(static_cast<int>(published->size())) : std::nullopt;
}

int RacePuzzles::cellsOf(const std::string& puzzle) {
    const std::optional<std::vector<int>>& published = cells();
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(puzzle.data(), puzzle.data() + puzzle.size(), index);
    const bool known =
        published && error == std::errc{} && end == puzzle.data() + puzzle.size() && index < published->size();
    return known ? (*published)[index] : kLargestScore;
}

bool canRaceIn(const wire::RoomProperties& properties, std::optional<int> puzzles) {
    const std::optional<int> puzzle = countIn(properties, "pzid");
    return countIn(properties, "p1tg") && countIn(properties, "p1gw") && puzzle && (!puzzles || *puzzle < *puzzles);
}

}  // namespace quorbly::backend
