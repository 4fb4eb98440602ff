// The puzzles that the server publishes for races, and whether a room names one that a game can race in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/wire/rooms.h"

namespace quorbly::backend {

class RacePuzzles {
public:
    explicit RacePuzzles(const std::filesystem::path& contentFolder) : file_(contentFolder / "pvp_data.json") {}

    /// How many puzzles a race may name, read again when the file has changed; nothing when none are published, or
    /// none that can be read.
    std::optional<int> count();
    /// The cells of the board of the puzzle with that number, which no honest score exceeds; a number larger than any
    /// board for a puzzle that is not published.
    int cellsOf(const std::string& puzzle);

private:
    /// Each published puzzle's cells, in the order of their numbers.
    const std::optional<std::vector<int>>& cells();

    std::filesystem::path file_;
    std::filesystem::file_time_type changed_;
    std::uintmax_t size_ = 0;
    bool read_ = false;
    std::optional<std::vector<int>> cells_;
};

/// Whether a game on the published content can race in a room of these properties, by the same reading of them as the
/// game's: the host's games played and won are counts, and the puzzle is one of the `puzzles` published, or, when none
/// are, at least a puzzle's number.
bool canRaceIn(const wire::RoomProperties& properties, std::optional<int> puzzles);

}  // namespace quorbly::backend
