/*
 * Fills the beginner's offer and wires its buttons to a purchase, a reward video, the free coins
 * and the shop. The pack is found by the same catalogue index for its texts and for its purchase,
 * so what is shown is what is sold.
 */
#include "monetization/store/more_coin_dialog.h"

#include "framework/widgets/text_setters.h"
#include "monetization/rewards/reward_videos.h"
#include "monetization/store/purchaser.h"

namespace quorbly {

void MoreCoinDialog::onCreate() {
    onClick("btnIAP", [this] { instance<Purchaser>().BuyProduct(consts.Special_IAP_Offer); });
    onClick("btnRewardAds", [this] { CUtils::btnVideoAdFreeCoins(ctx); });
    onClick("btnEarnFreeCoin", [this] { showDialog(ctx, DialogType::FreeCoins, DialogShow::REPLACE_CURRENT); });
    onClick("btnBuyCoin", [this] { showDialog(ctx, DialogType::Shop, DialogShow::REPLACE_CURRENT); });
}

void MoreCoinDialog::LoadDialog() {
    fillIn(bind<Text>("txtRewardAdsCoin"), consts.RewardVideo_Coins);
    const auto& store = instance<Purchaser>();
    const CoinIAP* pack = store.entry(consts.Special_IAP_Offer);
    // Without an entry at that index, which includes a catalogue not read yet, the pack is hidden
    // and its texts stay untouched.
    bind("specialPack").setActive(pack);
    if (!pack) return;
    fillIn(bind<Text>("txtIAPCoin"), pack->Coin);
    fillIn(bind<Text>("txtExtraCoins"), pack->Offer);
    fillIn(bind<Text>("txtIAPPrice"), store.newPrice(*pack));
}

}  // namespace quorbly
