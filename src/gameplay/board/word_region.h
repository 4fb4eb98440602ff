// The part of the gameplay screen that holds the board. It builds each board, judges the player's words, sells the
// plain hint and saves what has been revealed.
#pragma once

#include <string>
#include <vector>

#include "gameplay/board/my_grid.h"
#include "platform/engine/widgets/particles.h"
#include "state/content/records.h"

namespace quorbly {

class WordRegion final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Which lines of the frontier puzzle are shown.
    static constexpr std::string_view kLevelProgressKey = "level_progress";

    /// Replaces the board with that puzzle's.
    void Load(const Words& gameLevel);
    /// Takes the board away and returns its cells to the pool.
    void clearBoard();
    /// Null between two puzzles.
    [[nodiscard]] MyGrid* grid() const { return grid_.get(); }

    /// Judges a word of the wheel, which is in upper case.
    void CheckAnswer(const std::string& checkWord);
    /// Whether that is exactly one of the puzzle's extra words.
    [[nodiscard]] bool btnSearch(std::string_view searchString) const;
    /// Ends the puzzle when every line is shown.
    void CheckGameComplete();

    void HintClick();
    /// What follows every hint that has started to reveal something.
    void checkCompleteAfterHint();

    void SaveLevelProgress();
    void ClearLevelProgress();
    /// Lands the letters that are still on their way, stores the revealed cells and flushes the preferences.
    void SetSolvedWords();
    void storeRevealedCells();

    /// A cell from the pool, which grows when it runs out.
    Cell& takeCell();
    void sparkleAt(const Node& cell);
    void explodeAt(const Node& line);

private:
    void acceptAnswer(LineWord& line);
    void praise(const std::string& word);
    void rejectWord(const std::string& word);

    Node& boardArea_ = bind("boardArea");
    Node& poolContainer_ = bind("poolContainer");
    Particles& cellParticle_ = bind<Particles>("cellParticle");
    Node& collectiveParticle_ = bind("collectiveParticle");

    std::vector<Cell*> cellPooling_;
    std::size_t poolingIndex_ = 0;
    Ref<MyGrid> grid_;
    std::vector<std::string> extraList_;
    std::string requiredLetter_;
    int complimentSession_ = 0;
    bool completed_ = false;
};

}  // namespace quorbly
