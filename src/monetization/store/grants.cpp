/*
 * Turns a bought catalogue item into what the player receives. Consumables credit coins or spins,
 * may remove the ads and are counted as offers, while the other product types lead either to the
 * removal of ads or to the themes. A second path gives back products that the store reports as
 * owned, and acts only where the matching flag is missing. Results go into the preferences and are
 * announced through events, so open dialogs can react without being called from here.
 */
#include "monetization/store/grants.h"

#include "framework/feedback/sound.h"
#include "framework/header/header_manager.h"
#include "framework/wallet/currency_controller.h"
#include "framework/wallet/spins.h"
#include "state/prefs/flags.h"

namespace quorbly {
namespace {

void removeAds(Context& ctx) {
    CUtils::SetRemoveAds(ctx, true);
    ctx.events.noAdsAction();
}

void unlockThemes(Context& ctx) {
    ctx.prefs.isAllThemePurchased.set(true);
    ctx.prefs.onAllThemePurchased();
}

void countOffer(Context& ctx, std::string_view productId) {
    const OfferKind kind = offerKindOf(productId, ctx.consts.MULTIPLAYER_CLICK);
    if (kind == OfferKind::Multiplayer) {
        ctx.prefs.Multiplayer_Offer_Purchased.add(1);
    } else if (kind == OfferKind::Timed) {
        ctx.prefs.Total_Offer_Purchase.add(1);
        // installStore connects this event to the daily offer, so a counted timed offer also
        // updates that offer's values.
        ctx.events.OfferPurchasedAction();
    }
}

void grantConsumable(Context& ctx, const IAPItem& item) {
    // The value means spins for the spin pack and coins otherwise: a spin pack of 5 adds 5 spins
    // and no coins.
    const bool spins = item.productID == kSpinProduct;
    if (item.value > 0 && !spins) {
        ctx.engine.instance<Sound>().Play(Sound::Others::CoinCollection, 1);
        CurrencyController::CreditBalance(ctx, item.value);
        ctx.prefs._xIAPCoins.add(item.value);
    }
    // This does not exclude the coins above: an item with value 500 and noAds credits 500 coins
    // and then removes the ads.
    if (item.noAds) {
        removeAds(ctx);
    } else if (spins) {
        CUtils::AddMoreSpin(ctx, item.value);
        ctx.events.spinsBought(item.value);
    }
    countOffer(ctx, item.productID);
}

}  // namespace

void grant(Context& ctx, const IAPItem& item, bool isRestore) {
    if (item.productType == ProductType::Consumable) {
        grantConsumable(ctx, item);
    } else if (item.productID == kNoAdsProduct) {
        removeAds(ctx);
    } else {
        // Any non-consumable other than the no-ads product ends here. The unlock can be repeated
        // without harm, but coins paid on a restoration would be paid again each time.
        if (!isRestore) payCoins(ctx, item.value);
        unlockThemes(ctx);
    }
}

void grantOwnedProduct(Context& ctx, std::string_view productId) {
    // The flags are tested first, so a repeated report does not raise the events again.
    if (productId == kNoAdsProduct && !CUtils::IsAdsRemoved(ctx)) removeAds(ctx);
    if (productId == Const::ThemesIAP && !ctx.prefs.isAllThemePurchased()) unlockThemes(ctx);
}

void CUtils::SetRemoveAds(Context& ctx, bool removed) {
    Key<int>& purchases = ctx.prefs.totalPurchaseItemAdded;
    // The key takes the removed flag as it is, so true here stands for ads that are gone.
    ctx.prefs.AdsEnable.set(removed);
    ctx.log.debug("################# No Ads Purchase");
    ctx.log.debug("## 1 SetRemoveAds Script :{}", purchases());
    // Only a count of 0 changes, to 1. Purchaser::grantAndAnnounce compares the count before and
    // after the grant to see whether this happened.
    if (purchases() == 0) purchases.add(1);
    ctx.log.debug("## 2 SetRemoveAds Script :{}", purchases());
    if (removed) ctx.events.bannerWanted(false);
}

}  // namespace quorbly
