// The board of one puzzle: its answer lines, in columns.
#pragma once

#include <string>
#include <vector>

#include "gameplay/board/line_word.h"
#include "state/progress/revealed_cells.h"

namespace quorbly {

/// Words are looked up in any case.
class MyGrid final : public GameComponent {
public:
    using GameComponent::GameComponent;

    static constexpr const char* RES_GRID = "WordGame/MyGrid";
    static constexpr const char* RES_GRID_COLUMN = "WordGame/Column";

    /// Builds the board to fit `parent`. `coinsLineNo` is the number of the line with coin cells, as text.
    static MyGrid& Create(std::vector<std::string> words, Node& parent, std::string_view coinsLineNo);

    /// In answer order.
    [[nodiscard]] const std::vector<LineWord*>& lines() const { return lines_; }
    /// Each answers null when there is no such line.
    [[nodiscard]] LineWord* lineOf(std::string_view word) const;
    [[nodiscard]] LineWord* getCard(int index) const;
    /// The answers in upper case.
    [[nodiscard]] std::vector<std::string> GetWords() const;

    [[nodiscard]] bool IsPresent(std::string_view word) const { return lineOf(word) != nullptr; }
    [[nodiscard]] bool IsShown(std::string_view word) const;
    /// The first line that has a hidden cell; null when none has.
    LineWord* IsShown();
    [[nodiscard]] bool IsComplete() const;
    void Show(std::string_view word);

    /// Notes the first unsolved answer for the reminder's text.
    void NotifyUnSolvedLine();
    /// Shows the stored cells of the daily or the frontier puzzle.
    void SetSolvedAlphabets();

private:
    void onQuit() override;
    void Initialize(std::vector<std::string> words, Vec2 region, std::string_view coinsLineNo);
    Routine startUp();

    // Each answers what is wrong with the entry, or nothing.
    std::string restoreIndexes(const std::string& name, const std::string& indexes);
    std::string restoreLetters(const std::string& name, const std::string& letters);
    void ShowLineAlpha(LineWord& line, std::string_view letters);
    void FillCellValues(LineWord& line, int count);

    std::vector<LineWord*> lines_;
};

}  // namespace quorbly
