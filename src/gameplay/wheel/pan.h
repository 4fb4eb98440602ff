// The letter wheel, its shuffle, and the hand that shows a new player the first two words.
#pragma once

#include <string>
#include <vector>

#include "gameplay/wheel/pointer_detection.h"
#include "platform/engine/widgets/line.h"
#include "state/content/records.h"

namespace quorbly {

class Pan final : public GameComponent {
public:
    using GameComponent::GameComponent;

    static constexpr float kFlyInSeconds = 0.8F;
    static constexpr const char* kFirstTutorialWord = "UP";
    static constexpr const char* kSecondTutorialWord = "CUP";

    void Load(const Words& gameLevel);
    /// Flies the letters from the centre to their places.
    void AlphabetAnimations();
    void Shuffle();

    /// Has the hand, if it shows, trace that tutorial word over and over.
    void TweenCallBack(std::string_view word);
    void hideHand();

    /// Both in the order of the puzzle's text, however the wheel is shuffled.
    [[nodiscard]] const std::string& alphabets() const { return alphabets_; }
    [[nodiscard]] const std::vector<PointerDetection*>& letterTexts() const { return letterTexts_; }

private:
    /// Answers whether one of them is the required letter.
    bool makeLetters(std::string_view requiredLetter);
    void readLetterOrder();
    void GetShuffeWord();
    void startTutorial();
    Routine ShowHand(std::vector<int> letters, float period);

    Node& centerPoint_ = bind("centerPoint");
    Node& hand_ = bind("hand");
    Trail& handTrail_ = bind<Trail>("handTrail");
    /// Names the stored letter order, for every puzzle that is built in this scene.
    const Position position_ = prefs.active();

    std::string alphabets_;
    std::vector<PointerDetection*> letterTexts_;
    std::vector<Vec2> letterLocalPositions_;
    /// The letter at each place: as stored, and as on screen. They differ until a puzzle's first shuffle.
    std::vector<int> indexes_;
    std::vector<int> shownIndexes_;
};

}  // namespace quorbly
