/*
 * Ties the store to a running game. The dialog and row classes are registered under their names,
 * and then three game events are connected to the store, so whoever raises them need not know the
 * store's classes.
 */
#include "monetization/store/install_store.h"

#include "monetization/offers/daily_offer.h"
#include "monetization/offers/gift_dialog.h"
#include "monetization/offers/iap_offer.h"
#include "monetization/offers/offer_dialog.h"
#include "monetization/store/more_coin_dialog.h"
#include "monetization/store/noads_dialog.h"
#include "monetization/store/purchaser.h"
#include "monetization/store/shop_dialog.h"

namespace quorbly {

void installStore(Context& ctx) {
    ComponentRegistry& classes = ctx.engine.classes();
    classes.add<GiftDialog>("GiftDialog");
    classes.add<IAPOffer>("IAPOffer");
    classes.add<MoreCoinDialog>("MoreCoinDialog");
    classes.add<NoadsDialog>("NoadsDialog");
    classes.add<OfferDialog>("OfferDialog");
    classes.add<ShopDialog>("ShopDialog");
    classes.add<ShopRow>("ShopRow");

    // The returned object is not used: asking for the Purchaser is enough, because its onCreate
    // starts reading the catalogue and, after that, the purchase service.
    ctx.events.storeNeeded.connect(ctx, [&ctx] { ctx.engine.instance<Purchaser>(); });
    ctx.events.shopRequested.connect(ctx, [&ctx] { CUtils::OpenShopDialog(ctx); });
    // A purchase that is reported at start-up ends the offer too, though no countdown has resumed yet.
    ctx.events.OfferPurchasedAction.connect(ctx, [&ctx] { ctx.engine.instance<DailyOffer>().SetValuesOffer(); });
}

}  // namespace quorbly
