// Takes the words that a puzzle accepts without having them on its board, and flies them into their button.
#pragma once

#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

/// It stands on the gameplay scene's root. The words found in a puzzle are read from the preferences each time, so
/// nothing has to tell it that another puzzle was built.
class ExtraWord final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void ProcessWorld(const std::string& word);
    void AddNewExtraWord(const std::string& word);
    /// Refreshes the extra-words button.
    void UpdateUI();
    void OnClaimed() { UpdateUI(); }
    /// Shows the guide to extra words after the first of them, unless a win is under way.
    void showGuideIfDue();
    /// Those found so far in the puzzle in play.
    [[nodiscard]] std::vector<std::string> extraWords() const;

private:
    void onStart() override { UpdateUI(); }

    [[nodiscard]] Position dailyPosition() const { return {.puzzle = prefs.DailyPuzzleIndex()}; }
    void showAlreadyFound();
    void fly(const std::string& word);
    void OnTextMoveToComplete();

    Node& button_ = bind("btnExtraWords");
    Text& wordCounter_ = bind<Text>("btnExtraWordText");
    Node& existMessage_ = bind("existMessage");
    Node& beginPoint_ = bind("beginPoint");
    /// A race's puzzle has no position, and the active one belongs to the player's own puzzle.
    std::vector<std::string> matchWords_;
    bool isMessageShowing_ = false;
};

}  // namespace quorbly
