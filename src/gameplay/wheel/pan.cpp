/*
 * Builds the letter wheel for a puzzle, shuffles it and runs the tutorial hand. Load creates the
 * letters in the order of the text and passes them to the line drawer; AlphabetAnimations later
 * moves them to their places. Letters never change their index: a shuffle changes just the lists
 * that say which letter stands at which place. The hand relies on the unshuffled order, and
 * Shuffle is refused during the first word of the game.
 */
#include "gameplay/wheel/pan.h"

#include <algorithm>
#include <numeric>

#include "framework/feedback/sound.h"
#include "framework/feedback/toast.h"
#include "gameplay/input/line_drawer.h"
#include "gameplay/puzzle/main_controller.h"
#include "gameplay/puzzle/mono_utils.h"
#include "gameplay/wheel/letters_size.h"
#include "platform/engine/flow/tweens.h"
#include "state/collections/chance.h"
#include "state/prefs/flags.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

constexpr float kSidePerRadius = 2.7F;
constexpr float kShuffleSeconds = 0.15F;
constexpr float kToastSeconds = 1.5F;
constexpr float kHandDelay = 1;
constexpr float kHandFadeSeconds = 1;
constexpr float kHandStepSeconds = 0.5F;
constexpr float kFirstWordPeriod = 1;
constexpr float kSecondWordPeriod = 2.5F;

}  // namespace

void Pan::Load(const Words& gameLevel) {
    LineDrawer& lineDrawer = *find<LineDrawer>();
    lineDrawer.ReloadLineIndex();
    alphabets_ = toUpper(gameLevel.letters());
    // Needs alphabets_ to be filled, and itself fills letterTexts_ for the line drawer below.
    const bool isHavingSpecialChar = makeLetters(toUpper(gameLevel.s_char));
    readLetterOrder();

    const auto numLetters = static_cast<int>(alphabets_.size());
    lineDrawer.RADIUS = LettersSize::GetLatterRadius(numLetters);
    lineDrawer.setLinWidth(LettersSize::GetLineRadius(numLetters));
    // Set after makeLetters has destroyed the old letters, so that the drawer works with the new
    // ones.
    lineDrawer.letterPositions = letterTexts_;
    log.debug("mULTIPLAYER :{}", TextArgument{consts.MULTIPLAYER_CLICK}.text());

    // Ends a tutorial left from the previous puzzle before a new one may start.
    hideHand();
    if (CUtils::isFirstWordOfGame(ctx) && !consts.IS_Daily_PuzzlePress && !consts.MULTIPLAYER_CLICK) startTutorial();
    if (isHavingSpecialChar) find<MainController>()->showGuideOnce(Guide::Type::SpecialChar);
}

bool Pan::makeLetters(std::string_view requiredLetter) {
    const auto numLetters = static_cast<int>(alphabets_.size());
    // The shorter side decides, so the wheel fits both ways: a node of 540 by 600 gives a radius
    // of 200.
    const float radius = std::min(node().size().x, node().size().y) / kSidePerRadius;
    log.debug("[Game] Radius: {}", radius);
    const auto size = static_cast<float>(LettersSize::GetLetterSize(numLetters, radius));
    letterLocalPositions_ = letterPlaces(numLetters, radius);

    centerPoint_.destroyChildren();
    // The pointers refer to components on the children destroyed above, so they have to go with
    // them.
    letterTexts_.clear();
    bool anyRequired = false;
    for (const char character : alphabets_) {
        // Views the loop's own copy of the character, so it holds for this pass only.
        const std::string_view text{&character, 1};
        auto& letter = centerPoint_.instantiate(MonoUtils::letterPan).as<PointerDetection>();
        // A required letter that occurs twice in the text is marked both times.
        letter.setLetter(text, size, text == requiredLetter);
        letterTexts_.push_back(&letter);
        anyRequired = anyRequired || text == requiredLetter;
    }
    return anyRequired;
}

void Pan::readLetterOrder() {
    shownIndexes_.resize(alphabets_.size());
    std::iota(shownIndexes_.begin(), shownIndexes_.end(), 0);
    indexes_ = prefs.GetPanWordIndexes(position_);
    // Accepts a stored order only if it names each letter exactly once: for three letters {2, 0,
    // 1} passes, while {0, 0, 1} or an empty list is replaced and stored anew.
    if (std::ranges::is_permutation(indexes_, shownIndexes_)) return;
    indexes_ = shownIndexes_;
    // The qualifier is needed because the member Shuffle hides the free function of that name.
    quorbly::Shuffle(indexes_, position_.puzzle);
    prefs.SetPanWordIndexes(position_, indexes_);
}

void Pan::AlphabetAnimations() {
    for (std::size_t place = 0; place < shownIndexes_.size(); ++place) {
        // The list maps place to letter: with {2, 0, 1}, the first place receives letter 2.
        Node& letter = letterTexts_[shownIndexes_[place]]->node();
        tween::move(letter, letterLocalPositions_[place], kFlyInSeconds).ease(Ease::OutQuart);
    }
}

void Pan::Shuffle() {
    if (consts.Is_WinDialogOpen) return;
    // The tutorial hand aims at places as if they were letter indexes, which holds only while
    // nothing has been shuffled.
    if (CUtils::isFirstWordOfGame(ctx)) return showToast(ctx, "Try Out in next word!", kToastSeconds);
    prefs.ShuffleCount.add(1);
    instance<Sound>().Play(Sound::Others::Suffle, Sound::BUTTON_VOL);
    GetShuffeWord();
    prefs.SetPanWordIndexes(position_, indexes_);
    for (std::size_t place = 0; place < indexes_.size(); ++place) {
        Node& letter = letterTexts_[indexes_[place]]->node();
        // Stops a fly-in or an earlier shuffle still under way, so that two moves do not pull on
        // one letter.
        tween::kill(letter);
        tween::move(letter, letterLocalPositions_[place], kShuffleSeconds);
    }
}

void Pan::GetShuffeWord() {
    // A single letter has no other order, and the loop below would never end.
    if (indexes_.size() < 2) return;
    // Two letters have only one other order, and it is the one on screen that has to change.
    const std::vector<int> stored = indexes_.size() > 2 ? indexes_ : shownIndexes_;
    while (indexes_ == stored || indexes_ == shownIndexes_) quorbly::Shuffle(ctx.random, indexes_);
    // From here on the stored order and the one on screen agree.
    shownIndexes_ = indexes_;
}

void Pan::startTutorial() {
    hand_.setActive(true);
    log.debug("[Pan] Solved words: {}", prefs.SolvedWords());
    // The hand is active but invisible until the fade below or ShowHand raises its alpha.
    hand_.setAlpha(0);
    if (prefs.SolvedWords().find("0-0,1") != std::string::npos) {
        after(kFlyInSeconds, [this] { TweenCallBack(kSecondTutorialWord); });
        return;
    }
    // Calling front on an empty vector is undefined, so a wheel without letters skips this.
    if (!letterLocalPositions_.empty()) hand_.setPosition(letterLocalPositions_.front());
    tween::fadeGroup(hand_, 1, kHandFadeSeconds).delay(kHandDelay);
    // The tracing starts after 1 + 1 = 2 seconds, just as the fade ends.
    after(kHandDelay + kHandFadeSeconds, [this] { TweenCallBack(kFirstTutorialWord); });
}

void Pan::hideHand() {
    stopAllRoutines();
    tween::kill(hand_);
    handTrail_.setEmitting(false);
    hand_.setActive(false);
}

void Pan::TweenCallBack(std::string_view word) {
    stopAllRoutines();
    // A delayed call may arrive after the hand was hidden; it must not start the tracing again.
    if (!hand_.activeSelf()) return;
    // The first puzzle's wheel reads "UPC".
    const bool second = word == kSecondTutorialWord;
    // These index the letters: 2, 0, 1 spells "CUP" and 0, 1 spells "UP".
    const std::vector<int> letters = second ? std::vector{2, 0, 1} : std::vector{0, 1};
    // The highest index is one less than the list's length, so comparing the sizes also keeps
    // ShowHand's lookups in range.
    if (letters.size() <= letterTexts_.size()) start(ShowHand(letters, second ? kSecondWordPeriod : kFirstWordPeriod));
}

// The list is taken by value because the coroutine outlives the caller's local vector. It loops
// until its routine is stopped.
Routine Pan::ShowHand(std::vector<int> letters, float period) {
    while (true) {
        tween::kill(hand_);
        hand_.setAlpha(1);
        hand_.setPosition(letterLocalPositions_[letters.front()]);
        // Emission is off at the jump back to the first letter and comes on again once the hand is
        // there.
        handTrail_.setEmitting(false);
        Tween& trace = tween::sequence(hand_);
        // The hand already stands on the first letter, so the moves begin with the second.
        for (const int letter : std::span{letters}.subspan(1)) {
            trace.append(tween::move(hand_, letterLocalPositions_[letter], kHandStepSeconds).ease(Ease::InOutSine));
        }
        trace.onComplete([this] { handTrail_.setEmitting(false); });
        handTrail_.setEmitting(true);
        // The period includes the trace: "CUP" takes two steps of 0.5 seconds, which leaves 1.5 of
        // its 2.5 seconds as a pause.
        co_await seconds(period);
    }
}

}  // namespace quorbly
