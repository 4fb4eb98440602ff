/*
 * Sells the removal of ads, and turns the buy button into a claim button once the ads are gone.
 * The noAdsAction event promises the bonus and sets isPressed_, and the next press of the same
 * button pays it and closes the dialog.
 */
#include "monetization/store/noads_dialog.h"

#include "framework/widgets/text_setters.h"
#include "monetization/store/purchaser.h"

namespace quorbly {

void NoadsDialog::onCreate() {
    onClick("btnBuy", &NoadsDialog::buyOrClaim);
    onClick("btnClose", &NoadsDialog::Close);
    onClick("btnCancel", &NoadsDialog::Close);
    listenWhileEnabled(events.noAdsAction, &NoadsDialog::BtnClaim);
}

void NoadsDialog::onStart() {
    fillIn(bind<Text>("txtStickerCoins"), Const::NoadsCoin);
    const auto& store = instance<Purchaser>();
    const CoinIAP* entry = store.entry(Const::Special_Noads_IAP);
    bind("btnBuy").setActive(entry);
    if (entry) fillIn(txtPrice_, store.newPrice(*entry), entry->Offer);
}

void NoadsDialog::BtnClaim() {
    // The exchange returns the old value, so a second event while the dialog is open does not
    // promise the bonus again.
    if (std::exchange(isPressed_, true)) return;
    bonus_.promise({.coins = Const::NoadsCoin});
    bind("btnClose").setActive(false);
    bind("btnCancel").setActive(false);
    txtPrice_.setText(formatText("Claim {0}", Const::NoadsCoin));
}

void NoadsDialog::buyOrClaim() {
    if (!isPressed_) return instance<Purchaser>().BuyProduct(Const::Special_Noads_IAP);
    bonus_.pay();
    Close();
}

}  // namespace quorbly
