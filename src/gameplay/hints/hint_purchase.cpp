/*
 * Handles both outcomes of a hint bought with coins: the refusal and the settlement. `settleHint`
 * does not test the balance, so callers must do that before they reveal a cell.
 */
#include "gameplay/hints/hint_purchase.h"

#include "framework/feedback/sound.h"
#include "framework/feedback/toast.h"
#include "framework/wallet/currency_controller.h"
#include "gameplay/board/word_region.h"
#include "gameplay/hints/daily_collectible.h"

namespace quorbly {

void askForCoins(Context& ctx) {
    if (ctx.consts.MULTIPLAYER_CLICK) return showToast(ctx, "Not Enough Coins", kRefusalSeconds);
    ctx.events.shopRequested();
}

void settleHint(Context& ctx, LineWord& line, int price, Key<int>& countOfItsKind) {
    ctx.engine.instance<Sound>().Play(Sound::Others::Hint, kHintVolume);
    CurrencyController::DebitBalance(ctx, price);
    countOfItsKind.add(1);
    if (!ctx.consts.MULTIPLAYER_CLICK) ctx.prefs.AddToNumHint(ctx.prefs.active());
    ctx.prefs.totalHintAdded.add(1);

    // Must come before the collectible's step, which reads `isShown` to tell an earned item from
    // one still on its way.
    line.isShown = line.IsLineVisible();
    ctx.log.debug("Has Collective Item :{}", TextArgument{line.hasCollectiveItem}.text());
    if (isCollectibleInPlay(ctx) && line.hasCollectiveItem) CUtils::UpdateCollectiveItem(ctx, true, line.answer);
    ctx.engine.find<WordRegion>()->checkCompleteAfterHint();
}

}  // namespace quorbly
