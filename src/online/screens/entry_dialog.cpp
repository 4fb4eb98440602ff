/*
 * Offers a race for its entry fee and, beside it, one randomly picked store offer. Play checks the
 * connection and the balance, then hands over to the matchmaking dialog, which takes the fee once
 * an opponent is found. The offer panel follows the store's data and is redrawn whenever that is
 * parsed.
 */
#include "online/screens/entry_dialog.h"

#include "framework/animation/tween_manager.h"
#include "framework/dialogs/dialog_controller.h"
#include "framework/feedback/toast.h"
#include "framework/wallet/currency_controller.h"
#include "monetization/store/purchaser.h"
#include "platform/engine/widgets/text.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {

/// Entries of the store's catalogue.
constexpr std::array kOffers{12, 13};
constexpr float kPulseScale = 0.95F;

void MultiPlayerDialog::onCreate() {
    instance<PVP_Deserialize>();
    onClick("btnPlay", &MultiPlayerDialog::Play);
    bind<Text>("txtFee").setNumber(Const::DEFAULT_CURRENCY_MULTIPLAYER);
    bind<Text>("txtPrize").setNumber(Const::WON_CURRENCY_MULTIPLAYER);
    TweenManager::ButtonActiveEffect(bind("btnPlay"), kPulseScale);

    // Picked once per dialog, so a later store parse redraws the same offer and the shop button
    // buys the one on display.
    offerIndex_ = ctx.random.pick(kOffers);
    onClick("btnShop", [this] { instance<Purchaser>().BuyProduct(offerIndex_); });
    listen(prefs.onStoreParse, &MultiPlayerDialog::showOffer);
    showOffer();
}

void MultiPlayerDialog::showOffer() {
    const Purchaser& store = instance<Purchaser>();
    const CoinIAP* offer = store.entry(offerIndex_);
    bind("offerPanel").setActive(offer != nullptr);
    if (!offer) return;
    bind<Text>("txtOfferCoin").setNumber(offer->Coin);
    bind<Text>("txtOldPrice").setText(store.oldPrice(*offer, ""));
    bind<Text>("txtNewPrice").setText(store.newPrice(*offer, ""));
}

void MultiPlayerDialog::Show() {
    Dialog::Show();
    // Matchmaking sets this flag when it finds an opponent, and Close clears it, so the text
    // differs only on the way back from a race.
    bind<Text>("txtPlay").setText(consts.MULTIPLAYER_CLICK ? "Play Again!" : "Play");
}

void MultiPlayerDialog::Close() {
    consts.MULTIPLAYER_CLICK = false;
    consts.IS_COMING_FROM_MULTIPLAYER = false;
    Dialog::Close();
}

void MultiPlayerDialog::Play() {
    if (!requireInternet(ctx)) return;
    // A balance equal to the fee is enough. Nothing is debited here, so a cancelled search costs
    // nothing.
    if (CurrencyController::GetBalance(ctx) < Const::DEFAULT_CURRENCY_MULTIPLAYER) {
        consts.noteType = NoteType::Coins;
        showDialog(ctx, DialogType::Note, DialogShow::REPLACE_CURRENT);
        return;
    }
    Close();
    showDialog(ctx, DialogType::MutiplayerMatchMaking);
}

void showMultiplayerDialog(Context& ctx) {
    dialogs(ctx).ShowDialog("Dialogs/MultiPlayerDialog", DialogShow::REPLACE_CURRENT);
}

}  // namespace quorbly
