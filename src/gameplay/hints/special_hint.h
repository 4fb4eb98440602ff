// The overlay in which the player picks a cell to buy, or a line to spend a bomb on.
#pragma once

#include "gameplay/board/line_word.h"

namespace quorbly {

class SpecialHint final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// The sorting order of what can be picked.
    static constexpr int kAboveOverlay = 160;

    void SpecialHintButton();
    void SpecialCollectiveObjHintButton();
    /// Each replaces the earlier pick, and offers the confirm button.
    void pick(Cell& cell);
    void pick(LineWord& line);

    void ClearHint();
    void ClearCollectiveHint();
    /// Cancels whichever overlay is open.
    void close();

    // Picking a cell: the overlay opens, it closes, and the earlier pick is dropped.
    Event<> showUnFilledCell;
    Event<> resetCellFromHintUI;
    Event<> onSelect;
    // The same for picking a line.
    Event<> showUnFilledLine;
    Event<> resetLineFromHintUI;
    Event<> onSelectLine;

private:
    enum class Picking { Nothing, Cell, Line };

    void onCreate() override;
    void setPicking(Picking picking);
    void offerConfirm(int price);
    void confirm();
    void revealCell(Cell& cell);
    void bombLine(LineWord& line);

    Node& hintBG_ = bind("hintOverlay");
    Node& hintInfo_ = bind("hintInfo");
    Node& hintContainer_ = bind("hintContainer");
    Picking picking_ = Picking::Nothing;
    Ref<Cell> pickedCell_;
    Ref<LineWord> pickedLine_;
};

}  // namespace quorbly
