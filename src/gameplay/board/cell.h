// One letter's place on the board: hidden, then with its letter in flight, then landed.
#pragma once

#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/line.h"
#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

class LineWord;

class Cell final : public GameComponent {
public:
    using GameComponent::GameComponent;

    static constexpr const char* RES_CHARACTER = "WordGame/Cell";

    /// Makes it the next cell of `line`, hidden, whatever it was before.
    void Initialize(char character, LineWord& line, float size, bool isLineCoinShow);
    /// Ends whatever it is doing and parks it under `pool`.
    void ResetCell(Node& pool);

    /// Flies the letter in from the word preview, unless it has landed before.
    void Animate();
    /// Flies the letter in from the special-hint button, from the cell itself for the bomb, or from the hint button.
    void ShowHint(bool specialHint, bool isCollective);
    /// Lands the letter now. Only the first landing pays a coin.
    void ShowText();
    /// Shows the letter of a stored board, with no flight, sparkle or coin.
    void restore();

    /// Once in an installation, points out that a solved line can be tapped for its meaning.
    void CreateWordNikIndicator();
    /// Picks the cell in the special hint's overlay.
    void SpecialHintAlphabet();

    [[nodiscard]] LineWord& line() const { return *line_; }
    [[nodiscard]] bool isExist() const { return isExist_; }

    /// Set from the moment that its reveal starts.
    bool isShown = false;
    int cellNo = 0;
    Image& filledCell = bind<Image>("filledCell");
    Image& coin = bind<Image>("coin");
    /// Marks the daily collectible, and the cells that a bomb would reveal.
    Image& collectiveItem = bind<Image>("collectiveItem");

private:
    void onCreate() override;
    void resize(float size);
    void flyFrom(Vec2 beginPosition);
    void endFlight();
    void celebrateLanding();
    void showForPicking(bool picking);

    Image& emptyCell_ = bind<Image>("emptyCell");
    Button& btnCell_ = bind<Button>("btnCell");
    Image& outline_ = bind<Image>("outline");
    Node& flyer_ = bind("flyer");
    Text& letterText_ = bind<Text>("letterText");
    Trail& alphabetTrail_ = bind<Trail>("alphabetTrail");
    const float fullFontSize_ = letterText_.fontSize();
    const float fullRadius_ = filledCell.radius();
    const float fullEdge_ = filledCell.edge();

    LineWord* line_ = nullptr;
    std::string letter_;
    Ref<Node> indi_;
    Ref<Tween> flight_;
    bool isExist_ = false;
};

}  // namespace quorbly
