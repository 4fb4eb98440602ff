/*
 * Decides what the wheel's dialog shows, from the stock of spins, the state of the store and the
 * spin timer. Show() either sets the wheel up at once or puts up the loading view, and in that
 * case an event of the store, the clock or a reload finishes the work. Those paths meet in
 * InitWheel(), which loads or locks the wheel by the stock.
 */
#include "features/lucky_wheel/wheel_of_fortune_dialog.h"

#include "features/day/spin_timer.h"
#include "monetization/rewards/reward_videos.h"
#include "monetization/store/purchaser.h"

namespace quorbly {

void WheelOfFortuneDialog::onCreate() {
    onClick("btnBackToGame", &WheelOfFortuneDialog::Close);
    onClick("WatchRewardAds", &WheelOfFortuneDialog::WatchRewardAds);
    onClick("buySpins", &WheelOfFortuneDialog::buySpins);
    listenWhileEnabled(prefs.onStoreParse, &WheelOfFortuneDialog::StoreParse);
    listenWhileEnabled(prefs.onClockComplete, [this] { InitWheel(); });
    listenWhileEnabled(events.spinsBought, [this](int) { SetSpinValue(); });
    listenWhileEnabled(events.ReloadGame, [this] {
        // InitWheel() is what takes the loading view down, so a reload sets up only a wheel that
        // is still waiting.
        if (loading_.activeSelf()) InitWheel();
    });
}

void WheelOfFortuneDialog::onStart() {
    CUtils::CheckInClock(ctx);
    Dialog::onStart();
}

void WheelOfFortuneDialog::Show() {
    log.debug("Spin :{}", prefs.TotalSpinFreeTurn());
    Dialog::Show();
    const bool hasSpins = prefs.TotalSpinFreeTurn() > 0;
    if (isStoreParsed(ctx)) {
        log.debug("{}", hasSpins ? "C" : "B");
        // Also with spins in stock, since the last of them uncovers the buy button.
        StoreParse();
    } else if (hasSpins && !prefs.isSpinTimerStart()) {
        log.debug("C");
        InitWheel();
    } else {
        log.debug("A");
        loading_.setActive(true);
    }
}

void WheelOfFortuneDialog::RefreshWheelTag() {
    log.debug("Freeeee Spin :{}", prefs.TotalSpinFreeTurn());
    prefs.SpinWheelTag.set(wheel_.action);
}

void WheelOfFortuneDialog::SetSpinValue() {
    // This goes straight to LoadWheel() without the stock check of InitWheel(), so the spins must
    // have been added before the call.
    RefreshWheelTag();
    wheel_.LoadWheel();
}

void WheelOfFortuneDialog::StoreParse() {
    const auto& store = instance<Purchaser>();
    log.debug("[WheelOfFortuneDialog] StoreParse::Purchaser is {}",
              store.IsInitialized() ? "initialized." : "not initialized. Got coins");
    const CoinIAP* pack = store.entry(Const::Iap_Spin_Index);
    // Without a catalogue entry there is no product to ask the price of, and showSpinPack() hides
    // the button.
    showSpinPack(pack ? store.localizedPriceString(pack->C_ID) : std::nullopt);
    InitWheel();
}

void WheelOfFortuneDialog::showSpinPack(const std::optional<std::string>& localizedPrice) {
    const CoinIAP* pack = instance<Purchaser>().entry(Const::Iap_Spin_Index);
    buySpins_.setActive(pack != nullptr);
    if (!pack) return;
    // The catalogue's price steps in when the store has none: a New_Price of 2.5 reads "$2.5".
    const std::string price = localizedPrice.value_or(fmt::format("${}", pack->New_Price));
    buySpins_.label().setText(fmt::format("Buy {} Spins - {}", pack->Coin, price));
}

void WheelOfFortuneDialog::InitWheel() {
    loading_.setActive(false);
    if (prefs.TotalSpinFreeTurn() <= 0) return wheel_.LockedWheel();
    log.debug("Has Spin");
    wheel_.LoadWheel();
}

void WheelOfFortuneDialog::WatchRewardAds() {
    // The flag must be set first, since btnFreeSpin() chooses by it: unset, it would open the
    // wheel again instead of the video.
    consts.IS_REWARD_AD_SHOW_FromSpin = true;
    CUtils::btnFreeSpin(ctx);
}

void WheelOfFortuneDialog::buySpins() {
    instance<Purchaser>().BuyProduct(Const::Iap_Spin_Index);
}

}  // namespace quorbly
