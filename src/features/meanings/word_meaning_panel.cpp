/*
 * Shows the meaning of one word, with its loading, error and definition panels taking turns.
 * SetInitData() resets the dialog, labels the tab and after a short delay asks Meaning, which
 * answers through SetAquiredData() or, on failure, ShowNoNetDialog(). The tab holds the
 * definition, and pressing it, by tap or from code, is what makes it current and fills the text.
 */
#include "features/meanings/word_meaning_panel.h"

#include "state/device/links.h"
#include "state/text/strings.h"

namespace quorbly {

constexpr float kLookUpDelay = 0.3F;

std::string FirstCharToUpper(std::string_view input) {
    // The rest is left as it is: "cat" becomes "Cat", but "cAT" becomes "CAT", so callers lower
    // the word first where that matters.
    return input.empty() ? std::string{} : toUpper(input.substr(0, 1)).append(input.substr(1));
}

void WordMeaningButton::SetCurrentButtonData(std::string_view word, const Definitions& definitions) {
    // Only the first definition is kept; an empty list leaves the text empty.
    currentData = {FirstCharToUpper(word), definitions.empty() ? std::string{} : definitions.front()};
}

void WordMeaningButton::OnPress() {
    if (auto* panel = find<WordMeaningPanel>()) panel->OnWordButtonPressed(*this);
}

void WordMeaningButton::showActive(bool active) {
    arrowObj_.setActive(active);
    button.label().setColor(active ? activeColor_ : nonActiveColor_);
}

void WordMeaningPanel::onStart() {
    if (!CUtils::isInternetOn(ctx)) ShowNoNetDialog(ErrorType::NoInternet, RemoteVar::InternetMSG);
}

void WordMeaningPanel::SetInitData(std::string_view word) {
    // The reset comes before the check, so an empty word leaves the dialog on its loading panel.
    ResetPanel();
    if (word.empty()) return;
    // The lookup runs later, when the characters behind the view may be gone, so the word is
    // copied into a member.
    answer_ = word;
    firstButton_.node().setActive(true);
    firstButton_.SetButtonText(FirstCharToUpper(toLower(word)));
    after(kLookUpDelay, [this] {
        instance<Meaning>().GetMeanings(
            answer_, {*this, std::bind_front(&WordMeaningPanel::SetAquiredData, this)},
            {*this, [this] { ShowNoNetDialog(ErrorType::NoInternet, CommonConst::ErrorText); }});
    });
}

void WordMeaningPanel::SetAquiredData(std::string_view word, const Definitions& definitions) {
    if (word.empty()) return;
    // The tab must hold its data before it is pressed, since OnWordButtonPressed() takes the
    // definition from there.
    firstButton_.SetCurrentButtonData(word, definitions);
    OnWordButtonPressed(firstButton_);
    SetDefinitionData(firstButton_.currentData.titleData, firstButton_.currentData.definitionData);
    ToggleButtonInteraction(true);
}

void WordMeaningPanel::SetDefinitionData(std::string_view title, std::string_view definition) {
    firstButton_.SetButtonText(title);
    definitionText_.setText(definition);
    showOnly(definitionAreaPanel_);
}

void WordMeaningPanel::OnWordButtonPressed(WordMeaningButton& tab) {
    // A second press on the current tab changes nothing. ResetPanel() empties the reference, or
    // else the next word, which uses the same tab, would stop here and leave the tab unlit.
    if (currentWordMeaningButton_.get() == &tab) return;
    if (currentWordMeaningButton_) currentWordMeaningButton_->SetNonActiveData();
    currentWordMeaningButton_ = tab;
    tab.SetActiveData();
    definitionText_.setText(tab.currentData.definitionData);
}

void WordMeaningPanel::ShowNoNetDialog(ErrorType type, std::string_view message) {
    imgError_.setSprite(type == ErrorType::Error ? sprError_ : sprNoInternet_);
    errorText_.setText(message);
    showOnly(noInternetPanel_);
}

void WordMeaningPanel::ResetPanel() {
    currentWordMeaningButton_ = {};
    firstButton_.SetNonActiveData();
    ToggleButtonInteraction(false);
    showOnly(loadingPanel_);
}

void WordMeaningPanel::showOnly(const Node& panel) {
    // Panels are compared by address, so exactly one stays on if the argument is one of these
    // three members, and none otherwise.
    for (Node* each : {&definitionAreaPanel_, &noInternetPanel_, &loadingPanel_}) each->setActive(each == &panel);
}

void WordMeaningPanel::Close() {
    Dialog::Close();
    firstButton_.SetActiveData();
}

}  // namespace quorbly
