// One answer of the board, as a row of cells.
#pragma once

#include <string>
#include <vector>

#include "gameplay/board/cell.h"

namespace quorbly {

class LineWord final : public GameComponent {
public:
    using GameComponent::GameComponent;

    static constexpr const char* RES_WORD = "WordGame/Word";

    static LineWord& Create(const std::string& word, float size, Node& parent, int lineno, bool hasCoins);

    /// Flies every missing letter in from the word preview, one after the other.
    void ShowAnswer();
    /// Flies the first hidden letter in from the hint button.
    void ShowHint();
    /// Whether no cell is hidden. If so, the line becomes solved.
    bool IsLineVisible();
    [[nodiscard]] bool IsShown() const { return isShown; }
    /// Gives a solved line its look, and in a match scores it.
    void showLineImage();
    /// Picks the line in the bomb's overlay.
    void SpecialHintAlphabet();

    /// The first hidden cell at or after that index; null when there is none.
    [[nodiscard]] Cell* firstHiddenCell(int from = 0) const;

    int lineNo = 0;
    std::string answer;
    std::vector<Cell*> cells;
    bool isShown = false;
    bool hasCollectiveItem = false;
    Button& imgRayCast = node().as<Button>();

private:
    void onCreate() override;
    void Initialize(const std::string& word, float size, int lineno, bool hasCoins);
    Routine revealCells();
    void onTap();
    void showMeaning();
    void setPickable(bool pickable);
    void refreshTapTarget();

    bool pickable_ = false;
};

}  // namespace quorbly
