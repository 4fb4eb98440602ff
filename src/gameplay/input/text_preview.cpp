/*
 * Turns the letters under the drag into a word and answers each verdict with a background colour
 * and a sound. The wrong and already-found verdicts add a shake and go through one counter, which
 * sets the hint buttons pulsing; a right answer resets it and stops the pulses. The solved-by line
 * stands in while there is no word.
 */
#include "gameplay/input/text_preview.h"

#include "features/themes/themed.h"
#include "framework/animation/tween_manager.h"
#include "framework/feedback/sound.h"
#include "gameplay/input/word_hits_digits.h"
#include "gameplay/puzzle/main_controller.h"

namespace quorbly {
namespace {

constexpr float kFadeOutSeconds = 0.4F;
constexpr float kWrongShakeSeconds = 1;
constexpr float kWrongShakeStrength = 4;
constexpr float kFlashSeconds = 0.5F;
constexpr float kFlashShakeStrength = 5;
constexpr int kFlashShakeVibrato = 20;
constexpr int kAttemptsBeforeHintPulse = 3;
constexpr float kHintPulseScale = 0.9F;

}  // namespace

void TextPreview::onCreate() {
    listenWhileEnabled(events.onGuideShowing, [this] { percentageText_.setColor(kWhite); });
    listenWhileEnabled(events.onGuideClosing, [this] { percentageText_.as<ThemedFontColor>().UpdateLocalization(); });
}

void TextPreview::SetIndexes(std::span<PointerDetection* const> letters) {
    std::string word;
    for (const PointerDetection* letter : letters) word += letter->letter();
    SetText(word);
    // The text has to be set first, because SetActive reads it to decide whether the content may
    // show.
    SetActive(true);
}

// Unlike SetActive, this leaves the solved-by line as it is.
void TextPreview::ClearText() {
    SetText("");
    content_.setActive(false);
}

void TextPreview::SetActive(bool isActive) {
    solvedBy_.setActive(false);
    content_.setActive(isActive && !GetText().empty());
}

void TextPreview::FadeIn() {
    // A fade-out still under way would go on lowering the alpha, so it ends before the alpha
    // returns to 1.
    tween::kill(content_);
    SetDefaultColor();
    content_.setAlpha(1);
}

void TextPreview::FadeOut() {
    tween::fadeGroup(content_, 0, kFadeOutSeconds).ease(Ease::InCubic);
}

void TextPreview::SetDefaultColor() {
    background_.setColor(background_.as<ThemedImageColor>().themeColor());
}

void TextPreview::SetAnswerColor() {
    background_.setColor(answerColor_);
    tryCounter_ = 0;
    find<MainController>()->stopHintPulses();
    instance<Sound>().Play(Sound::Others::Alphabets, Sound::BUTTON_VOL);
}

void TextPreview::SetWrongColor() {
    background_.setColor(wrongColor_);
    tween::shakePosition(content_, kWrongShakeSeconds, kWrongShakeStrength);
    instance<Sound>().Play(Sound::Others::WordNotFound, Sound::BUTTON_VOL);
    countAttempt();
}

void TextPreview::SetExistColor(Image& image) {
    // An earlier flash ends first, or its colour would be taken for the line's own.
    tween::kill(image, true);
    const Color resting = image.color();
    image.setColor(existColor_);
    tween::shakePosition(image, kFlashSeconds, kFlashShakeStrength, kFlashShakeVibrato);
    tween::color(image, resting, kFlashSeconds).ease(Ease::InQuad);
    background_.setColor(existColor_);
    instance<Sound>().Play(Sound::Others::WordAlreadyFound, Sound::BUTTON_VOL);
    countAttempt();
}

void TextPreview::countAttempt() {
    // Once today's puzzle is solved there is nothing left to hint at, so misses no longer count.
    if (isFinishedDailyPuzzle(consts)) return;
    const MainController& screen = *find<MainController>();
    // The counter is compared before it grows. A threshold of 3 is therefore met on the fourth
    // miss since the last right answer, as the first three only bring it from 0 to 3. Testing for
    // equality starts each pulse once in a run of misses.
    if (tryCounter_ == consts.Show_Share_Attempt)
        TweenManager::ButtonActiveEffect(screen.btnSpecialHint, kHintPulseScale);
    if (tryCounter_ == kAttemptsBeforeHintPulse && screen.btnHint.activeSelf()) {
        TweenManager::ButtonActiveEffect(screen.btnHint, kHintPulseScale);
    }
    ++tryCounter_;
}

void TextPreview::ShowWordsHits() {
    const auto* hits = find<WordHitsDigits>();
    if (!hits) return;
    const auto [category, level, puzzle] = prefs.active();
    percentageText_.setText(formatText("Solved by {0} % Players", hits->percentage(category, level, puzzle)));
    solvedBy_.setActive(GetText().empty());
}

}  // namespace quorbly
