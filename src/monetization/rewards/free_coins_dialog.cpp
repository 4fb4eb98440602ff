/*
 * Gives each promoted app a button that installs, claims or rests, depending on whether the app is
 * present and already paid. `SetText` works out all three rows anew whenever the dialog is
 * enabled, resumed or focused, because the player may have installed or removed an app meanwhile.
 */
#include "monetization/rewards/free_coins_dialog.h"

#include "framework/feedback/sound.h"
#include "framework/feedback/toast.h"
#include "framework/header/header_manager.h"
#include "monetization/rewards/reward_videos.h"
#include "state/device/links.h"

namespace quorbly {

constexpr float kToastSeconds = 1.5F;
constexpr float kStoreDelay = 3;

void FreeCoinsDialog::onCreate() {
    for (const AppRow& row : rows_) {
        auto& message = bind<Text>(fmt::format("AppMsg{}", row.number));
        message.setText(formatText(message.text(), row.reward));
        // The reference stays valid because `rows_` is a constant member that lives as long as the
        // dialog.
        listen(buttonOf(row).clicked, [this, &row] { OpenApp(row); });
    }
    onClick("WatchRewardAds", [this] { CUtils::btnVideoAdFreeCoins(ctx); });
    onClick("btnSpin", &FreeCoinsDialog::btnSpin);
}

void FreeCoinsDialog::onPause(bool paused) {
    if (!paused) SetText();
}

// On a desktop, a visit to the store takes the focus without pausing the game.
void FreeCoinsDialog::onFocus(bool focused) {
    if (focused) SetText();
}

Button& FreeCoinsDialog::buttonOf(const AppRow& row) const {
    return bind<Button>(fmt::format("MainbtnApp{}", row.number));
}

void FreeCoinsDialog::SetText() {
    for (const AppRow& row : rows_) {
        const bool installed = CUtils::IsAppInstalled(ctx, row.app.packageId, false);
        // A removed app loses its paid mark, so its row goes back to "Install". An installed one
        // shows "Claim" until it is paid, then "Claimed" with the button disabled.
        if (!installed && row.isPaid()) row.isPaid.set(false);
        Button& button = buttonOf(row);
        button.setInteractable(!row.isPaid());
        button.setColor(installed ? cActive_ : cInstall_);
        button.label().setText(row.isPaid() ? "Claimed" : installed ? "Claim" : "Install");
    }
}

void FreeCoinsDialog::OpenApp(const AppRow& row) {
    if (row.isPaid()) return;
    if (!CUtils::IsAppInstalled(ctx, row.app.packageId, false)) {
        showToast(ctx, fmt::format("Claim {} Coins After App Installed.", row.reward), kToastSeconds);
        // The 3 second wait lets the 1.5 second toast finish before the store page opens.
        after(kStoreDelay, [this, &row] { openStorePage(row); });
        return;
    }
    instance<Sound>().Play(Sound::Others::CoinCollection, 1);
    payCoins(ctx, row.reward);
    row.isPaid.set(true);
    // Redraws the rows at once, which disables the button just claimed.
    SetText();
}

void FreeCoinsDialog::openStorePage(const AppRow& row) {
    CUtils::OpenStore(ctx, row.app.storeId());
    ctx.analytics.SendEvent("activity", "event", row.clickEvent);
    ctx.analytics.SendEvent("activity", "cross_promotion", row.label);
}

void FreeCoinsDialog::btnSpin() {
    // With this flag cleared, `btnFreeSpin` opens the wheel and not the offer of a video.
    consts.IS_REWARD_AD_SHOW_FromSpin = false;
    CUtils::btnFreeSpin(ctx);
}

}  // namespace quorbly
