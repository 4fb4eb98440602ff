/*
 * Fills the dialog from the catalogue entry that `prefs.RandomOffer()` points at, and sends a
 * press of the buy button to `Purchaser`. `LoadOffer` runs from `Show` when the store is already
 * parsed, and otherwise when `onStoreParse` fires. Until an entry is found, the loading node
 * stands in for the content. A completed purchase closes the dialog.
 */
#include "monetization/offers/offer_dialog.h"

#include "framework/animation/tween_manager.h"
#include "monetization/store/purchaser.h"
#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/text.h"
#include "state/prefs/flags.h"
#include "state/text/strings.h"

namespace quorbly {

constexpr float kBuyPulse = 1;
constexpr float kStoreWaitSeconds = 0.5F;

void OfferDialog::onCreate() {
    onClick("btnBuy", [this] { instance<Purchaser>().BuyProduct(RandomIndex_); });
    listenWhileEnabled(prefs.onStoreParse, &OfferDialog::LoadOffer);
    listenWhileEnabled(events.OfferPurchasedAction, &OfferDialog::Close);
    listenWhileEnabled(events.noAdsAction, &OfferDialog::NoadsButton);
}

void OfferDialog::onEnable() {
    TweenManager::ButtonActiveEffect(btnBuy_, kBuyPulse);
}

void OfferDialog::onDisable() {
    TweenManager::DisableTween(btnBuy_);
}

void OfferDialog::Show() {
    Dialog::Show();
    // The line may have been left visible by an earlier showing, and `noAdsAction` is heard only
    // while the dialog is enabled.
    NoadsButton();
    if (isStoreParsed(ctx)) return LoadOffer();
    showLoading(true);
    after(kStoreWaitSeconds, [this] { instance<Purchaser>(); });
}

void OfferDialog::LoadOffer() {
    const auto& store = instance<Purchaser>();
    const CoinIAP* entry = store.entry(prefs.RandomOffer());
    showLoading(!entry);
    if (!entry) return log.debug("Offer Exception");

    // Keeps the index that is on display, so that the buy button orders the product whose prices
    // the player sees.
    RandomIndex_ = prefs.RandomOffer();
    if (Sprite picture = engine().resources().sprite(pictureOf(*entry))) {
        bind<Image>("CoinImage").setSprite(std::move(picture));
    }
    bind<Text>("txtCoins").setText(entry->Name);
    // Each "Extra" starts a new line: "Get Extra 50%" becomes "Get " above "Extra 50%".
    bind<Text>("txtOffPrice").setText(fmt::to_string(fmt::join(split(entry->Offer, "Extra"), "\nExtra")));
    bind<Text>("txtOldPrice").setText(store.oldPrice(*entry, ""));
    bind<Text>("txtNewPrice").setText(store.newPrice(*entry, ""));
}

void OfferDialog::showLoading(bool loading) {
    bind("Loading").setActive(loading);
    bind("content").setActive(!loading);
}

void OfferDialog::NoadsButton() {
    bind("noAdsLine").setActive(!CUtils::IsAdsRemoved(ctx));
}

}  // namespace quorbly
