// The dialog that tells what a word of the board means.
#pragma once

#include <string>

#include "features/meanings/meaning.h"
#include "framework/dialogs/dialog.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

// Picks the picture on the error panel; the message is passed separately.
enum class ErrorType { NoInternet, Error };

// What a tab remembers of its word: the title with a capital first letter, and one definition,
// which is empty if none was found.
struct WordMeaningData {
    std::string titleData;
    std::string definitionData;
};

std::string FirstCharToUpper(std::string_view input);

/// A word's tab, which holds its definition.
class WordMeaningButton final : public GameComponent {
public:
    using GameComponent::GameComponent;

    // Changes the label only, so the title in `currentData` may differ from what the tab shows.
    void SetButtonText(std::string_view title) { button.label().setText(title); }
    // Stores the data without showing it; the panel reads it when the tab is pressed.
    void SetCurrentButtonData(std::string_view word, const Definitions& definitions);
    void SetActiveData() { showActive(true); }
    void SetNonActiveData() { showActive(false); }

    // Open to the panel, which turns its taps off until there is a definition to show.
    Button& button = node().as<Button>();
    WordMeaningData currentData;

private:
    void onCreate() override { listen(button.clicked, &WordMeaningButton::OnPress); }
    // Hands the tab to the panel that is found at that moment, and does nothing without one.
    void OnPress();
    void showActive(bool active);

    Node& arrowObj_ = bind("arrowObj");
    Color activeColor_ = attribute<Color>("activeColor");
    Color nonActiveColor_ = attribute<Color>("nonActiveColor");
};

// It has a single tab, `firstButton_`, which is reused for each word, so `SetInitData` must come
// first to clear away the previous one.
class WordMeaningPanel final : public Dialog {
public:
    using Dialog::Dialog;

    /// Shows the word and looks it up.
    void SetInitData(std::string_view word);
    // Takes the answer of the lookup: fills the tab, presses it, and only then lets it be tapped.
    // An empty word is ignored.
    void SetAquiredData(std::string_view word, const Definitions& definitions);
    // Puts both texts on screen and leaves the tab's stored data as it was.
    void SetDefinitionData(std::string_view title, std::string_view definition);
    // Moves the highlight from the former tab to this one and shows its definition.
    void OnWordButtonPressed(WordMeaningButton& tab);
    void ShowNoNetDialog(ErrorType type, std::string_view message);
    // Brings up no other panel in its place, unlike `showOnly`.
    void HideNoInternet() { noInternetPanel_.setActive(false); }
    void ToggleButtonInteraction(bool interactable) { firstButton_.button.setInteractable(interactable); }
    /// Back to waiting for a word.
    void ResetPanel();
    void Close() override;

private:
    void onStart() override;
    /// The three panels take turns in the same place.
    void showOnly(const Node& panel);

    Node& definitionAreaPanel_ = bind("DefinitionAreaPanel");
    Node& noInternetPanel_ = bind("NoInternetPanel");
    Node& loadingPanel_ = bind("LoadingPanel");
    WordMeaningButton& firstButton_ = bind<WordMeaningButton>("firstButton");
    Image& imgError_ = bind<Image>("imgError");
    Text& definitionText_ = bind<Text>("definitionText");
    Text& errorText_ = bind<Text>("errorText");
    Sprite sprNoInternet_ = attribute<Sprite>("sprNoInternet");
    Sprite sprError_ = attribute<Sprite>("sprError");

    // The highlighted tab. It is empty from a reset until an answer arrives.
    Ref<WordMeaningButton> currentWordMeaningButton_;
    // The word as it was given, kept for the delayed lookup.
    std::string answer_;
};

}  // namespace quorbly
