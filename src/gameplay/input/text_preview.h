// The pill above the wheel in which the word builds up, and whose colour gives the verdict on it.
#pragma once

#include <span>

#include "gameplay/wheel/pointer_detection.h"
#include "platform/engine/widgets/image.h"

namespace quorbly {

class TextPreview final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void SetIndexes(std::span<PointerDetection* const> letters);
    void SetText(std::string_view word) { text_.setText(word); }
    [[nodiscard]] const std::string& GetText() const { return text_.text(); }
    void ClearText();
    /// Ends the solved-by line. An empty word is never shown.
    void SetActive(bool isActive);
    void FadeIn();
    void FadeOut();

    void SetAnswerColor();
    void SetWrongColor();
    /// `image` is that of the line which already shows the word.
    void SetExistColor(Image& image);
    void SetValidColor() { background_.setColor(validColor_); }
    void SetDefaultColor();

    /// Shows how many players have solved the puzzle, until the first drag.
    void ShowWordsHits();

private:
    void onCreate() override;
    /// Draws the eye to the hints after a few failures in a row.
    void countAttempt();

    Node& content_ = bind("previewContent");
    Image& background_ = bind<Image>("previewBackground");
    Text& text_ = bind<Text>("previewText");
    Node& solvedBy_ = bind("solvedBy");
    Text& percentageText_ = bind<Text>("percentageText");
    const Color answerColor_ = attribute<Color>("answerColor");
    const Color validColor_ = attribute<Color>("validColor");
    const Color wrongColor_ = attribute<Color>("wrongColor");
    const Color existColor_ = attribute<Color>("existColor");
    int tryCounter_ = 0;
};

}  // namespace quorbly
