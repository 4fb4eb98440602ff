/*
 * Builds an answer as a row of pooled cells and reveals it whole, letter by letter, or from a
 * stored board. isShown means solved, and it is set as soon as the last reveal starts, not when
 * the letters land. showLineImage gives the solved look and relies on that flag. The line's button
 * serves two purposes, the bomb's pick and the word's meaning, and refreshTapTarget has to run
 * whenever pickable_ or isShown changes what a tap can do.
 */
#include "gameplay/board/line_word.h"

#include <algorithm>

#include "features/meanings/word_meaning_panel.h"
#include "framework/animation/tween_manager.h"
#include "framework/dialogs/dialog_controller.h"
#include "gameplay/board/word_region.h"
#include "gameplay/hints/special_hint.h"
#include "state/content/board_layout.h"

namespace quorbly {
namespace {

constexpr float kSecondsPerCell = 0.1F;
constexpr float kSolvedFadeSeconds = 0.2F;
constexpr float kMeaningDelay = 0.1F;
constexpr float kPickableAlpha = 0.45F;

}  // namespace

LineWord& LineWord::Create(const std::string& word, float size, Node& parent, int lineno, bool hasCoins) {
    auto& line = parent.instantiate(RES_WORD).as<LineWord>();
    line.Initialize(word, size, lineno, hasCoins);
    return line;
}

void LineWord::onCreate() {
    listen(imgRayCast.clicked, &LineWord::onTap);
    SpecialHint& hint = *find<SpecialHint>();
    listenWhileEnabled(hint.showUnFilledLine, [this] { setPickable(!isShown && prefs.enable_SpecialHint()); });
    listenWhileEnabled(hint.resetLineFromHintUI, [this] { setPickable(false); });
}

void LineWord::Initialize(const std::string& word, float size, int lineno, bool hasCoins) {
    lineNo = lineno;
    answer = word;

    // The line's image reaches a little beyond its cells, without taking more room than they do.
    const Vec2 rim = node().flow().padding.before * size;
    node().editFlow().padding = {rim, rim};
    node().editBox().margin = {-rim, -rim};
    // Scales the gap and the radius in place, which works because Create makes a new line each
    // time and initializes it once.
    node().editFlow().gap *= size;
    imgRayCast.setRadius(imgRayCast.radius() * size);

    for (const char character : word) {
        Cell& cell = find<WordRegion>()->takeCell();
        cell.Initialize(character, *this, size, hasCoins);
        // Taken before the push, so cellNo equals the cell's index in cells.
        cell.cellNo = static_cast<int>(cells.size());
        cells.push_back(&cell);
    }
}

// With cells 0 and 2 shown out of four, the answer is cell 1 from 0 and cell 3 from 2.
Cell* LineWord::firstHiddenCell(int from) const {
    const auto found =
        std::ranges::find_if(cells, [from](Cell* cell) { return cell->cellNo >= from && !cell->isShown; });
    return found == cells.end() ? nullptr : *found;
}

// Marks the line and its cells before any letter flies, so that hints and the completion check
// count them at once. The line needs at least one cell, because the pointer goes to the last one.
void LineWord::ShowAnswer() {
    isShown = true;
    for (Cell* cell : cells) cell->isShown = true;
    start(revealCells());
    cells.back()->CreateWordNikIndicator();
}

// Starts a letter every 0.1 seconds, so the fifth starts after about 0.4 and lands at about 0.8. A
// landed cell only shakes again; one still in flight from a hint starts over from the preview.
Routine LineWord::revealCells() {
    for (Cell* cell : cells) {
        if (cell->isExist()) {
            cell->ShowText();
        } else {
            cell->Animate();
        }
        co_await seconds(kSecondsPerCell);
    }
}

void LineWord::ShowHint() {
    Cell* cell = firstHiddenCell();
    if (!cell) return;
    cell->ShowHint(false, false);
    // When the first hidden cell is the last one, all cells before it are shown, so this reveal
    // solves the line.
    if (cell == cells.back()) isShown = true;
}

// More than a query: each call on a line without hidden cells runs showLineImage, which raises
// matchLineSolved in a match.
bool LineWord::IsLineVisible() {
    if (firstHiddenCell()) return false;
    isShown = true;
    cells.back()->CreateWordNikIndicator();
    showLineImage();
    return true;
}

void LineWord::showLineImage() {
    if (!isShown) return;
    const bool asOneTile = prefs.enableLineImage();
    for (Cell* cell : cells) {
        cell->collectiveItem.setVisible(false);
        if (asOneTile) cell->filledCell.setVisible(false);
    }
    TweenManager::DoFadeImage(imgRayCast, asOneTile ? 1 : 0, kSolvedFadeSeconds, Ease::OutFlash);
    refreshTapTarget();
    if (consts.MULTIPLAYER_CLICK) events.matchLineSolved(static_cast<int>(cells.size()));
}

void LineWord::refreshTapTarget() {
    node().setHittable(pickable_ || (isShown && prefs.enableWordnik()));
}

void LineWord::onTap() {
    if (pickable_) {
        SpecialHintAlphabet();
    } else if (isShown && prefs.enableWordnik()) {
        showMeaning();
    }
}

void LineWord::showMeaning() {
    const Ref<WordMeaningPanel> panel = showDialog<WordMeaningPanel>(ctx, DialogType::WordMeaning);
    ctx.analytics.SendEvent("wordink", "selected", answer);
    after(kMeaningDelay, [this, panel] {
        // The panel may be gone by the time the delay ends.
        if (!panel) return;
        if (ctx.internet.CheckInternet()) {
            panel->SetInitData(answer);
        } else {
            panel->ShowNoNetDialog(ErrorType::NoInternet, RemoteVar::InternetMSG);
        }
    });
}

void LineWord::setPickable(bool pickable) {
    // An unchanged state must stop here: clearing a solved line that was not pickable would set
    // its image's alpha to 0 and wipe out its solved look.
    if (std::exchange(pickable_, pickable) == pickable) return;
    imgRayCast.setColorAlpha(pickable ? kPickableAlpha : 0);
    if (pickable) {
        node().setSortingOrder(SpecialHint::kAboveOverlay);
    } else {
        node().clearSorting();
    }
    refreshTapTarget();
}

void LineWord::SpecialHintAlphabet() {
    log.debug("UnShown Line");
    if (isShown || consts.IsAlphabetsFlying) return;
    find<SpecialHint>()->pick(*this);
    for (Cell* cell : cells) cell->collectiveItem.setVisible(!cell->isShown);
}

}  // namespace quorbly
