// The hint that reveals the next letter of the first unsolved line.
#include "framework/feedback/sound.h"
#include "framework/feedback/toast.h"
#include "framework/wallet/currency_controller.h"
#include "gameplay/board/word_region.h"
#include "gameplay/hints/hint_purchase.h"
#include "gameplay/puzzle/main_controller.h"

namespace quorbly {

constexpr float kCompletionTestDelay = 0.5F;

void WordRegion::HintClick() {
    // Until the puzzle is loaded, the letter sold could be one that the stored board is about to show.
    if (!grid_ || !consts.Is_GameLoaded || consts.IsAlphabetsFlying) return;
    if (isFinishedDailyPuzzle(consts)) return showToast(ctx, "Already Reveal All The Letters !", kRefusalSeconds);
    if (CurrencyController::GetBalance(ctx) < consts.HINT_COST) {
        instance<Sound>().PlayButton();
        return askForCoins(ctx);
    }
    LineWord* line = grid_->IsShown();
    if (!line) return;
    line->ShowHint();
    settleHint(ctx, *line, consts.HINT_COST, prefs._1stHintCount);
}

void WordRegion::checkCompleteAfterHint() {
    after(kCompletionTestDelay, [this] { CheckGameComplete(); });
}

}  // namespace quorbly
