#include "monetization/store/noads_dialog.h"

#include "framework/header/header_manager.h"
#include "framework/widgets/text_setters.h"
#include "monetization/store/purchaser.h"

namespace quorbly {

constexpr const char* kBonusOwedKey = "no_ads_bonus_owed";

void NoadsDialog::onCreate() {
    onClick("btnBuy", [this] { isPressed_ ? Close() : instance<Purchaser>().BuyProduct(Const::Special_Noads_IAP); });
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
    if (std::exchange(isPressed_, true)) return;
    prefs.encrypted().setBool(kBonusOwedKey, true);
    bind("btnClose").setActive(false);
    bind("btnCancel").setActive(false);
    txtPrice_.setText(formatText("Claim {0}", Const::NoadsCoin));
}

void NoadsDialog::Close() {
    payNoAdsBonus(ctx);
    Dialog::Close();
}

void NoadsDialog::onDestroy() {
    if (isPressed_ && !engine().quitting()) payNoAdsBonus(ctx);
}

void payNoAdsBonus(Context& ctx) {
    if (!ctx.prefs.encrypted().getBool(kBonusOwedKey)) return;
    ctx.prefs.encrypted().erase(kBonusOwedKey);
    payCoins(ctx, Const::NoadsCoin);
}

}  // namespace quorbly
