/*
 * Owns the board and its pool of cells, and routes each word the player enters. Load clears the
 * old board and builds the new one, whose lines draw their cells from takeCell. CheckAnswer sends
 * a word to an answer line, to the extra words or to a rejection, and an accepted answer leads to
 * CheckGameComplete. Progress is kept in two forms: marks for whole lines in SaveLevelProgress,
 * and single cells in storeRevealedCells.
 */
#include "gameplay/board/word_region.h"

#include <algorithm>

#include "framework/feedback/sound.h"
#include "framework/feedback/toast.h"
#include "framework/header/header_manager.h"
#include "gameplay/extra_words/extra_word.h"
#include "gameplay/hints/daily_collectible.h"
#include "gameplay/hints/special_hint.h"
#include "gameplay/input/text_preview.h"
#include "gameplay/puzzle/compliment.h"
#include "gameplay/puzzle/main_controller.h"
#include "gameplay/wheel/pan.h"
#include "state/content/board_layout.h"
#include "state/prefs/prefs_arrays.h"
#include "state/progress/frontier.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

constexpr float kMatchTestDelay = 1;
constexpr float kAnswerVolume = 0.5F;
constexpr float kRequiredLetterSeconds = 1.5F;

}  // namespace

void WordRegion::Load(const Words& gameLevel) {
    // The old cells must be back in the pool before the new grid draws from it.
    clearBoard();
    complimentSession_ = 0;
    completed_ = false;
    extraList_ = gameLevel.extraWords();
    requiredLetter_ = toUpper(gameLevel.s_char);
    grid_ = MyGrid::Create(gameLevel.answers(), boardArea_, gameLevel.cns);
    if (std::ranges::any_of(grid_->lines(),
                            [&](LineWord* line) { return std::to_string(line->lineNo) == gameLevel.cns; })) {
        find<MainController>()->showGuideOnce(Guide::Type::CoinCell);
    }
}

void WordRegion::clearBoard() {
    stopAllRoutines();
    find<SpecialHint>()->close();
    // Moves the cells in use back under the pool before the grid is destroyed; left under their
    // lines, they would go with it.
    for (; poolingIndex_ > 0; --poolingIndex_) cellPooling_[poolingIndex_ - 1]->ResetCell(poolContainer_);
    if (grid_) grid_->node().destroy();
    // ShowText normally clears this flag, but a flight that ResetCell ends no longer gets there.
    consts.IsAlphabetsFlying = false;
}

// Cells below poolingIndex_ are in use and the rest are free. With ten cells, all in use, the next
// call creates an eleventh and moves the index to 11.
Cell& WordRegion::takeCell() {
    if (poolingIndex_ == cellPooling_.size()) {
        cellPooling_.push_back(&poolContainer_.instantiate(Cell::RES_CHARACTER).as<Cell>());
    }
    return *cellPooling_[poolingIndex_++];
}

void WordRegion::sparkleAt(const Node& cell) {
    cellParticle_.setSize(cell.size());
    cellParticle_.setWorldPosition(cell.worldPosition());
    cellParticle_.play();
}

void WordRegion::explodeAt(const Node& line) {
    // A line narrower than one full-size cell gets width 0, not a negative one.
    collectiveParticle_.setWidth(std::max(line.size().x - kCellSize, 0.F));
    collectiveParticle_.setWorldPosition(line.worldPosition());
    for (Particles* particles : collectiveParticle_.all<Particles>()) particles->play();
}

// The order decides: a shown answer is only pointed out, a hidden one is accepted, and only then
// are the extra words tried, in lower case because btnSearch compares exactly. An empty word just
// fades out.
void WordRegion::CheckAnswer(const std::string& checkWord) {
    TextPreview& textPreview = *find<TextPreview>();
    LineWord* line = grid_ ? grid_->lineOf(checkWord) : nullptr;
    if (line && line->isShown) {
        textPreview.SetExistColor(line->imgRayCast);
    } else if (line) {
        acceptAnswer(*line);
    } else if (btnSearch(toLower(checkWord))) {
        find<ExtraWord>()->ProcessWorld(checkWord);
    } else if (!checkWord.empty()) {
        rejectWord(checkWord);
    }
    textPreview.FadeOut();
}

bool WordRegion::btnSearch(std::string_view searchString) const {
    return std::ranges::count(extraList_, searchString) > 0;
}

void WordRegion::acceptAnswer(LineWord& line) {
    find<SpecialHint>()->close();
    find<TextPreview>()->SetAnswerColor();
    prefs.totalWordFindAdded.add(1);
    praise(toUpper(line.answer));
    // Looks the word up again and reaches the same line, the first hidden one with this answer. It
    // sets isShown, without which showLineImage would do nothing.
    grid_->Show(line.answer);
    line.showLineImage();
    if (isCollectibleInPlay(ctx)) CUtils::UpdateCollectiveItem(ctx, true, "");
    after(consts.MULTIPLAYER_CLICK ? kMatchTestDelay : 0, [this] { CheckGameComplete(); });
    instance<Sound>().Play(Sound::Others::Alphabets, kAnswerVolume);
}

void WordRegion::praise(const std::string& word) {
    Compliment& compliment = *find<Compliment>();
    // Praises every second answer, starting with the second; Load restarts the count.
    if (++complimentSession_ % 2 == 0) compliment.ShowRandom();
    if (word == Pan::kFirstTutorialWord && prefs.IsLastLevel() && !consts.MULTIPLAYER_CLICK) {
        compliment.Show(0);
        find<Pan>()->TweenCallBack(Pan::kSecondTutorialWord);
    } else {
        find<Pan>()->hideHand();
    }
}

void WordRegion::rejectWord(const std::string& word) {
    find<TextPreview>()->SetWrongColor();
    // The toast is only for words without the required letter. When that letter is empty, find
    // succeeds at once and no toast appears.
    if (word.find(requiredLetter_) != std::string::npos) return;
    showToast(ctx, fmt::format("Include \" {} \" in the Word", requiredLetter_), kRequiredLetterSeconds);
}

void WordRegion::CheckGameComplete() {
    // Each accepted answer schedules its own check, so completed_ keeps a later one from ending
    // the puzzle twice.
    if (!grid_ || completed_) return;
    SaveLevelProgress();
    completed_ = grid_->IsComplete();
    log.debug("_grid.IsComplete():{}", TextArgument{completed_}.text());
    if (!completed_) return;

    ClearLevelProgress();
    if (auto* header = find<HeaderManager>()) header->stopCoinSparkles();
    find<MainController>()->stopHintPulses();
    if (consts.MULTIPLAYER_CLICK) {
        log.debug("Game  Multiplayer WON");
        events.matchBoardComplete();
    } else {
        log.debug("Game  Multiplayer not WON");
        find<MainController>()->OnComplete();
    }
}

void WordRegion::SaveLevelProgress() {
    if (consts.MULTIPLAYER_CLICK) log.debug("Multiplayer Progress");
    if (!grid_ || !(consts.MULTIPLAYER_CLICK || prefs.IsLastLevel())) return;
    std::vector<std::string> marks;
    // One string per line, as long as the line: a solved line of three cells gives "111", an
    // unsolved one of four "0000", even if some of its letters are shown.
    for (const LineWord* line : grid_->lines()) marks.emplace_back(line->cells.size(), line->isShown ? '1' : '0');
    PrefsArrays::SetStringArray(prefs.encrypted(), kLevelProgressKey, marks);
}

void WordRegion::ClearLevelProgress() {
    if (CUtils::isLastUnlockedWord(ctx)) prefs.encrypted().erase(kLevelProgressKey);
}

void WordRegion::SetSolvedWords() {
    if (consts.MULTIPLAYER_CLICK) return;
    for (Cell* cell : std::span{cellPooling_}.first(poolingIndex_)) {
        // Shown but not landed means in flight or still waiting its turn. Landing it here also
        // pays its coin and puts it in the record stored below.
        if (cell->isShown && !cell->isExist()) cell->ShowText();
    }
    storeRevealedCells();
    prefs.encrypted().save();
}

void WordRegion::storeRevealedCells() {
    const std::optional<RevealedRecord> record = revealedRecord(ctx);
    // An empty record leaves the stored text as it is.
    if (!record || record->cells.empty()) return;
    const std::string text = formatRevealedCells(record->cells);
    record->stored.set(text);
    log.debug("############# jsonLine.ToString():{}", text);
}

}  // namespace quorbly
