/*
 * Promises twice `consts._2xCoin` on creation, so 50 pending coins become 100, and pays them on
 * the claim. Two seconds later it leaves, either through an interstitial to a scene or by
 * `moveOn`.
 */
#include "monetization/rewards/coin_2x_dialog.h"

#include "framework/feedback/sound.h"
#include "framework/header/header_manager.h"
#include "monetization/ads/ad_manager.h"

namespace quorbly {

constexpr float kCelebrationDelay = 0.5F;
constexpr float kLeaveDelay = 2;

void Coin2xDialog::onCreate() {
    onClick("btnClaim", &Coin2xDialog::Claim);
    bind<Text>("txtNetCoin").setNumber(NetAmt_);
    auto& txtCoin = bind<Text>("txtCoin");
    // The widget's own text is the pattern, so it can be filled only once.
    txtCoin.setText(formatText(txtCoin.text(), consts._2xCoin, NetAmt_));
    prize_.promise({.coins = NetAmt_});
    after(kCelebrationDelay, [this] { celebrate(); });
}

void Coin2xDialog::Claim() {
    if (std::exchange(claimClick_, true)) return;
    prefs.totalAdWatchAdded.add(1);
    // Taking the amount out of the promise leaves nothing there to be paid a second time.
    if (const int owed = prize_.release().coins; owed > 0) payCoins(ctx, owed, true);
    if (!consts._2xCoinFor.empty()) ctx.analytics.SendEvent("2x_rewards", "selected", consts._2xCoinFor);
    after(kLeaveDelay, [this] { leave(); });
}

void Coin2xDialog::leave() {
    if (Jumpscene_ >= 1) {
        if (auto* ads = find<AdManager>()) ads->ShowInterstitial(Jumpscene_);
        return Close();
    }
    // Read before `moveOn`, which resets the wish.
    const bool reopen = !consts._2xDialogWantToClose;
    if (reopen && consts.currentDailyBonusOffer.empty()) instance<Sound>().PlayButton();
    moveOn(reopen);
}

}  // namespace quorbly
