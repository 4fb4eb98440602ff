// The daily puzzle's dialog: the date, the word of the day, today's progress, and the way into the puzzle.
#pragma once

#include "framework/dialogs/dialog.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

class DailyPuzzleController final : public Dialog {
public:
    using Dialog::Dialog;

    void Show() override;
    void PlayDailyPuzzle();
    /// Starts the countdown to the next puzzle, unless it runs.
    void ShowClockText();
    void UpdateText(const std::string& text);

private:
    void onCreate() override;
    void SetDictionaryWord();
    void SetPuzzle();
    void setDate();
    void DisableTimer();
    void ActiveTimer();
    void showSolved(bool solved);
    Routine CountTo(int target);
    void enterPuzzle();

    Text& Datetext_ = bind<Text>("Datetext");
    Text& Month_YearTxt_ = bind<Text>("Month_YearTxt");
    Text& txtDate_ = bind<Text>("txtDate");
    Text& PercentageTxt_ = bind<Text>("PercentageTxt");
    Text& txtWord_ = bind<Text>("txtWord");
    Text& txtTYpe_Pron_ = bind<Text>("txtTYpe_Pron");
    Text& txtMeaning_ = bind<Text>("txtMeaning");
    Text& timerText_ = bind<Text>("timerText");
    Button& btnPlay_ = bind<Button>("btnPlay");
    Node& ActivePuzzlePanel_ = bind("ActivePuzzlePanel");
    Node& AciveTimerPanel_ = bind("AciveTimerPanel");
    Node& CompleteImage_ = bind("CompleteImage");
    Image& ProgressBar_ = bind<Image>("ProgressBar");
    Color inCompleteColor_ = attribute<Color>("inCompleteColor");
    Color completeColor_ = attribute<Color>("completeColor");
};

}  // namespace quorbly
