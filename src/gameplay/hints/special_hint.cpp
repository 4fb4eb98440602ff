/*
 * Runs the overlay as a small state machine: a button opens it for cells or lines, a pick offers
 * the confirm button, and confirming or cancelling closes it. Its events tell listeners when to
 * offer, reset or deselect their part of the board. Nothing is charged until the confirmation,
 * when a cell is paid for in coins and a line with one bomb.
 */
#include "gameplay/hints/special_hint.h"

#include "framework/feedback/sound.h"
#include "framework/feedback/toast.h"
#include "framework/wallet/currency_controller.h"
#include "gameplay/board/word_region.h"
#include "gameplay/hints/hint_purchase.h"
#include "gameplay/input/user_input.h"
#include "gameplay/puzzle/main_controller.h"
#include "gameplay/puzzle/mono_utils.h"

namespace quorbly {

void SpecialHint::onCreate() {
    onClick("btnCancel", &SpecialHint::close);
    onClick("btnConfirm", &SpecialHint::confirm);
    onClick("HintBG", [this] {
        if (picking_ == Picking::Line) ctx.analytics.SendEvent("hint_bomb_used", "bomb", "used");
        close();
    });
}

void SpecialHint::SpecialHintButton() {
    if (!consts.Is_GameLoaded) return;
    // In the daily puzzle the finished state decides; elsewhere the open win dialog does.
    if (consts.IS_Daily_PuzzlePress ? isFinishedDailyPuzzle(consts) : consts.Is_WinDialogOpen) {
        return showToast(ctx, "Already Revealed All Letters !", kRefusalSeconds);
    }
    if (CurrencyController::GetBalance(ctx) < consts.SPECIAL_HINT_COST) return askForCoins(ctx);
    prefs.totalSpecialHintAdded.add(1);
    setPicking(Picking::Cell);
    showUnFilledCell();
}

void SpecialHint::SpecialCollectiveObjHintButton() {
    if (!consts.Is_GameLoaded) return;
    if (consts.IS_Daily_PuzzlePress) return showToast(ctx, RemoteVar::BombHintUseAtDailyPuzzle, kRefusalSeconds);
    if (consts.Is_WinDialogOpen) return showToast(ctx, RemoteVar::AlreadyRevealed, kRefusalSeconds);
    if (prefs.totalCollectiveItem() <= 0) return showToast(ctx, RemoteVar::EmptyHintItem, kRefusalSeconds);
    setPicking(Picking::Line);
    showUnFilledLine();
}

// Each change of state drops both picks and returns to the instructions, so no pick survives into
// the next opening. Clearing `isGameInitialized` makes `LineDrawer::takesInput` refuse drags while
// the overlay is open.
void SpecialHint::setPicking(Picking picking) {
    picking_ = picking;
    pickedCell_ = nullptr;
    pickedLine_ = nullptr;
    hintBG_.setActive(picking != Picking::Nothing);
    hintInfo_.setActive(true);
    hintContainer_.setActive(false);
    for (Node* part : {&bind("cellInfo"), &bind("coinPrice")}) part->setActive(picking == Picking::Cell);
    for (Node* part : {&bind("lineInfo"), &bind("bombPrice")}) part->setActive(picking == Picking::Line);
    instance<UserInput>().isGameInitialized = picking == Picking::Nothing;
}

void SpecialHint::pick(Cell& cell) {
    // Raised before the new pick is stored, so that listeners drop the earlier one first.
    onSelect();
    pickedCell_ = cell;
    offerConfirm(consts.SPECIAL_HINT_COST);
}

void SpecialHint::pick(LineWord& line) {
    onSelectLine();
    pickedLine_ = line;
    // The price here is in bombs, not coins.
    offerConfirm(1);
}

void SpecialHint::offerConfirm(int price) {
    bind<Text>("price").setNumber(price);
    hintInfo_.setActive(false);
    hintContainer_.setActive(true);
}

void SpecialHint::ClearHint() {
    onSelect();
    resetCellFromHintUI();
    setPicking(Picking::Nothing);
}

void SpecialHint::ClearCollectiveHint() {
    onSelectLine();
    resetLineFromHintUI();
    setPicking(Picking::Nothing);
}

void SpecialHint::close() {
    // `ClearHint` leaves `picking_` at `Nothing`, so the second test cannot also fire. With no
    // overlay open, neither does.
    if (picking_ == Picking::Cell) ClearHint();
    if (picking_ == Picking::Line) ClearCollectiveHint();
}

void SpecialHint::confirm() {
    // Both picks are read before `close`, which resets them. The overlay is therefore gone, and
    // drags are allowed again, before the board changes. Without a pick this only closes.
    Cell* cell = pickedCell_.get();
    LineWord* line = pickedLine_.get();
    close();
    if (cell) revealCell(*cell);
    if (line) bombLine(*line);
}

void SpecialHint::revealCell(Cell& cell) {
    cell.ShowHint(true, false);
    log.debug("Special Hint Cost :{}", consts.SPECIAL_HINT_COST);
    settleHint(ctx, cell.line(), consts.SPECIAL_HINT_COST, prefs._2ndHintCount);
}

// Pays with a bomb, so it bypasses `settleHint` and its coin charge and hint counters.
void SpecialHint::bombLine(LineWord& line) {
    WordRegion& region = *find<WordRegion>();
    for (Cell* cell : line.cells) cell->ShowHint(false, true);
    region.explodeAt(line.node());
    instance<Sound>().Play(Sound::Others::Boom, kHintVolume);

    // Three bombs become two, and the count never drops below zero.
    const int bombs = std::max(prefs.totalCollectiveItem() - 1, 0);
    prefs.totalCollectiveItem.set(bombs);
    find<MonoUtils>()->UpdateCollectiveItemText(bombs);
    log.debug("totalCollectiveItem:{}", bombs);

    // Set directly, since the whole line was bombed, and before the delayed completion test is
    // started.
    line.isShown = true;
    line.showLineImage();
    region.checkCompleteAfterHint();
}

}  // namespace quorbly
