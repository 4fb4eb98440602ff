/*
 * Gives each row of the tester's dialog an input field, a button and a function that takes the
 * typed integer or refuses it. Position changes go through `moveTo`, which keeps the unlocked and
 * active positions on puzzles that exist. The other rows write straight to preferences or pass the
 * number to the wallet or the store.
 */
#include "shell/developer/development_only.h"

#include "framework/feedback/toast.h"
#include "framework/wallet/currency_controller.h"
#include "monetization/store/purchaser.h"
#include "platform/engine/widgets/input_field.h"
#include "platform/engine/widgets/toggle.h"
#include "shell/developer/dev_mode.h"
#include "state/progress/mode_puzzles.h"
#include "state/readers/feature_readers.h"
#include "state/readers/puzzle_readers.h"
#include "state/text/strings.h"

namespace quorbly {

constexpr int kCoinsAfterClearing = 200;

// Coins and counters have no range check, so their rows refuse only text that does not parse. The
// other rows also refuse numbers that their data does not contain.
void DevelopmentOnly::onCreate() {
    bindRow("inCoin", "btnCoin", [this](int coins) {
        CurrencyController::CreditBalance(ctx, coins);
        return true;
    });
    bindRow("inCat", "btnUnCategory", [this](int category) { return moveTo(&Position::category, category); });
    bindRow("inLevel", "btnUnLevel", [this](int level) { return moveTo(&Position::level, level); });
    bindRow("inWord", "btnUnWord", std::bind_front(&DevelopmentOnly::btnUnWord, this));
    bindRow("inPuzzle", "btnPuzzle", std::bind_front(&DevelopmentOnly::btnPuzzle, this));
    bindRow("inWOD", "btnWOD", std::bind_front(&DevelopmentOnly::btnWOD, this));
    bindRow("iap", "Buy", std::bind_front(&DevelopmentOnly::Buy, this));
    bindCounters();
    onClick("btnClearAll", &DevelopmentOnly::btnClearAll);
    bind<Text>("iap_helper").setText(fmt::format("Buy (total {})", instance<Purchaser>().coinIAP().size()));

    auto& mode = bind<Toggle>("btnChangeMode");
    // `btnChangeMode` flips the flag without looking at the toggle, so the two agree only because
    // the toggle starts from the flag here.
    mode.setOn(consts.IS_DEV_MODE);
    auto* devMode = find<DevMode>();
    mode.setActive(devMode != nullptr);
    if (devMode) mode.clicked.connect(*devMode, [devMode] { devMode->btnChangeMode(); });
}

void DevelopmentOnly::bindCounters() {
    // One number may go to several keys: 7 typed into "inLogin" sets both login counters to 7. The
    // callback holds pointers to the keys, not copies.
    const auto bindCounter = [this](const char* fieldId, const char* buttonId, std::vector<Key<int>*> keys) {
        bindRow(fieldId, buttonId, [keys = std::move(keys)](int count) {
            for (Key<int>* key : keys) key->set(count);
            return true;
        });
    };
    bindCounter("inLogin", "btnLogin", {&prefs.GetTotalDaysOfLogin, &prefs.totalLoginMissionDay});
    bindCounter("inLevels", "btnLevels", {&prefs.TotalUnlockedLevelAdded});
    bindCounter("inWords", "btnWords", {&prefs.totalWordFindAdded});
    bindCounter("inHiddenWord", "btnHidden_Words", {&prefs.extraProgress, &prefs.totalExtraAdded});
    bindCounter("inHint", "btnHints", {&prefs.totalHintAdded});
    bindCounter("inVideoAd", "btnVideo", {&prefs.totalAdWatchAdded});
    bindCounter("inPurchase", "btnPurchase_Item", {&prefs.totalPurchaseItemAdded});
}

// An emptied field is the sign of success. After a refusal the text stays for correction, and the
// toast is the same whether the text was no integer, in which case `apply` is not called, or
// `apply` answered false.
void DevelopmentOnly::bindRow(std::string_view fieldId, std::string_view buttonId, std::function<bool(int)> apply) {
    onClick(buttonId, [this, &field = bind<InputField>(fieldId), apply = std::move(apply)] {
        const std::optional<int> number = parseInt(field.text());
        if (number && apply(*number)) {
            field.setText("");
        } else {
            showToast(ctx, "That is not a number in range.", 1);
        }
    });
}

// Changes one part of both the unlocked and the active position. With (2, 5, 3) unlocked and level
// 1 typed, (2, 1, 0) must exist; if that level has 3 words, puzzle 3 becomes 2 and (2, 1, 2) is
// unlocked. Nothing is written when the number is refused.
bool DevelopmentOnly::moveTo(int Position::*part, int value) {
    const auto& summary = instance<GameSkeleton_Deserialize>();
    Position unlocked = prefs.unlocked();
    Position active = prefs.active();
    unlocked.*part = active.*part = value;
    // Only the number typed has to exist. What comes after it in the position moves into it, as near as it fits.
    Position first = unlocked;
    if (part != &Position::puzzle) first.puzzle = 0;
    if (part == &Position::category) first.level = 0;
    if (!summary.contains(first)) return false;
    const Position reached = fitted(unlocked);
    prefs.setUnlocked(reached);
    // The active position keeps its own remaining parts if they exist under the new number;
    // otherwise it joins the unlocked one.
    prefs.setActive(summary.contains(active) ? active : reached);
    return true;
}

// The level is settled before the puzzle because the number of words depends on it: in a category
// of 10 levels, level 14 becomes 9, and the puzzle is then limited by the words of level 9. The
// category must exist and have a level, or the upper bound would fall below 0, which `std::clamp`
// does not allow. `moveTo` checks this first.
Position DevelopmentOnly::fitted(Position at) {
    const auto& summary = instance<GameSkeleton_Deserialize>();
    at.level = std::clamp(at.level, 0, summary.Total_Levels(at.category) - 1);
    at.puzzle = std::clamp(at.puzzle, 0, summary.Total_Words(at.category, at.level) - 1);
    return at;
}

// The solved words belong to the puzzle being left, so both the stored ones and the list in memory
// go, but only once the move was accepted.
bool DevelopmentOnly::btnUnWord(int puzzle) {
    if (!moveTo(&Position::puzzle, puzzle)) return false;
    prefs.UnSolvedWord.set("");
    prefs.SolvedWords.set("");
    consts.solvedWordsList.clear();
    return true;
}

bool DevelopmentOnly::btnPuzzle(int index) {
    if (index < 0 || index >= instance<Puzzle_Deserialize>().Total_PuzzleWords()) return false;
    // Cleared before the indices are written, so that clearing cannot undo them.
    CUtils::ClearPuzzleRecord(ctx);
    consts.IS_Daily_Puzzle_Finished = false;
    prefs.unlockedDailyPuzzleWord.set(index);
    prefs.DailyPuzzleIndex.set(index);
    return true;
}

bool DevelopmentOnly::btnWOD(int index) {
    if (index < 0 || index >= instance<TodaysWord_Deserialize>().Total_DictionaryWord()) return false;
    prefs.isPuzzleTimerStart.set(false);
    prefs.todays_Word_Counter.set(index);
    return true;
}

// True means only that the catalogue has the entry and the purchase was asked for, not that it
// went through.
bool DevelopmentOnly::Buy(int index) {
    auto& store = instance<Purchaser>();
    if (!store.entry(index)) return false;
    store.BuyProduct(index);
    return true;
}

void DevelopmentOnly::btnClearAll() {
    prefs.encrypted().clear();
    // Set after the clearing, which could otherwise take the new balance with it.
    CurrencyController::SetBalance(ctx, kCoinsAfterClearing);
    events.onBalanceChanged();
}

}  // namespace quorbly
