/*
 * Handles an extra word that WordRegion has recognized: a repeat only brings up a message, while a
 * new word is stored and flies to the button. The word counts at once, but the counter and the
 * button's pulse are refreshed when the flight lands. The found words live in one of three places,
 * depending on whether a daily puzzle, a match or an ordinary puzzle is being played.
 */
#include "gameplay/extra_words/extra_word.h"

#include <algorithm>

#include "framework/animation/tween_manager.h"
#include "framework/feedback/sound.h"
#include "framework/geometry/points.h"
#include "gameplay/puzzle/main_controller.h"

namespace quorbly {

constexpr float kFlightSeconds = 1;
constexpr float kFlightBend = 0.4F * kCanvasUnitsPerWorldUnit;
constexpr float kFadeSeconds = 0.3F;
constexpr float kMessageSeconds = 0.5F;
constexpr float kLandedScale = 0.5F;
constexpr float kShakeSeconds = 1;
constexpr float kShakeStrength = 10;
constexpr float kPulseScale = 1.2F;

void ExtraWord::ProcessWorld(const std::string& word) {
    // Compares the word exactly as passed in, so callers have to keep to one letter case.
    if (std::ranges::count(extraWords(), word) > 0) return showAlreadyFound();
    fly(word);
    AddNewExtraWord(word);
    instance<Sound>().Play(Sound::Others::ExtraWord, Sound::BUTTON_VOL);
}

void ExtraWord::AddNewExtraWord(const std::string& word) {
    std::vector<std::string> words = extraWords();
    words.push_back(word);
    // The modes are tested in the same order as in extraWords, daily first; otherwise a word could
    // be saved where the check for repeats does not look.
    if (consts.IS_Daily_PuzzlePress) {
        prefs.SetPuzzleExtraWords(dailyPosition(), words);
    } else if (consts.MULTIPLAYER_CLICK) {
        // Match words are held only in this member and are not written to the preferences here.
        matchWords_ = words;
    } else {
        prefs.SetExtraWords(prefs.active(), words);
    }
    prefs.extraProgress.add(1);
    prefs.totalExtraAdded.add(1);
    button_.setActive(prefs.extraProgress() > 0);
}

void ExtraWord::UpdateUI() {
    const int progress = prefs.extraProgress();
    // Reaching the target is enough: with a target of 5, the button pulses at 5 and above and is
    // still at 4.
    if (progress >= prefs.extraTarget()) {
        TweenManager::ButtonActiveEffect(button_, kPulseScale);
    } else {
        TweenManager::DisableTween(button_);
    }
    showGuideIfDue();
    wordCounter_.setNumber(progress);
}

void ExtraWord::showGuideIfDue() {
    // The flight can land after the last answer. No guide interrupts a win, so this one waits for the next board.
    if (prefs.extraProgress() == 1 && !consts.Is_WinDialogOpen) {
        find<MainController>()->showGuideOnce(Guide::Type::ExtraCoins);
    }
}

std::vector<std::string> ExtraWord::extraWords() const {
    if (consts.IS_Daily_PuzzlePress) return prefs.GetPuzzleExtraWords(dailyPosition());
    return consts.MULTIPLAYER_CLICK ? matchWords_ : prefs.GetExtraWords(prefs.active());
}

void ExtraWord::showAlreadyFound() {
    // Ignores further repeats while the message is up, which takes 0.3 + 0.5 + 0.3 = 1.1 seconds.
    if (std::exchange(isMessageShowing_, true)) return;
    existMessage_.setActive(true);
    existMessage_.setAlpha(0);
    tween::sequence(existMessage_)
        .append(tween::fadeGroup(existMessage_, 1, kFadeSeconds))
        .appendInterval(kMessageSeconds)
        .append(tween::fadeGroup(existMessage_, 0, kFadeSeconds))
        .onComplete([this] { isMessageShowing_ = false; });
}

void ExtraWord::fly(const std::string& word) {
    Node& flyText = beginPoint_.instantiate("ExtraWords/FlyingWord");
    flyText.get<Text>("word").setText(word);
    const Vec2 begin = beginPoint_.worldPosition();
    const Vec2 end = button_.worldPosition();
    const Vec2 middle = CUtils::GetMiddlePoint(begin, end, kFlightBend);
    tween::path(flyText, {begin, middle, end}, kFlightSeconds).onComplete([this] { OnTextMoveToComplete(); });
    tween::scale(flyText, kLandedScale, kFlightSeconds).ease(Ease::InQuad);
    // The fade waits for the path to end, so the word lands after 1 second, fades for 0.3 and is
    // destroyed at about 1.3.
    tween::fadeGroup(flyText, 0, kFadeSeconds).delay(kFlightSeconds).onComplete([&flyText] { flyText.destroy(); });
}

void ExtraWord::OnTextMoveToComplete() {
    // The refresh ends the button's tweens, so it comes before the shake.
    UpdateUI();
    tween::shakePosition(button_, kShakeSeconds, kShakeStrength);
}

}  // namespace quorbly
