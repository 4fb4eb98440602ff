/*
 * Builds the shop's rows from the first catalogue entries and chooses between the shop and the
 * beginner's offer. Opening the shop shows the loading picture until InitStore has filled the
 * list, either at once or when onStoreParse is raised. A row's position in IAPProductList_ equals
 * its catalogue index, and prices, purchases and the no-ads row all depend on that.
 */
#include "monetization/store/shop_dialog.h"

#include "framework/dialogs/dialog_controller.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/rewards/reward_videos.h"
#include "monetization/store/purchaser.h"
#include "platform/engine/flow/tweens.h"
#include "state/prefs/flags.h"

namespace quorbly {

constexpr int kRows = 6;
constexpr float kListTop = 1;
constexpr float kScrollSeconds = 0.5F;
constexpr float kStoreWaitSeconds = 1;

void ShopDialog::onCreate() {
    onClick("btnClose", &ShopDialog::btnClose);
    listenWhileEnabled(prefs.onStoreParse, &ShopDialog::InitStore);
    listenWhileEnabled(events.noAdsAction, &ShopDialog::SetNoAdsButton);
}

void ShopDialog::Show() {
    Dialog::Show();
    scrollRect_.setNormalizedPosition(kListTop);
    showLoading(true);
    if (isStoreParsed(ctx)) {
        InitStore();
    } else {
        // Once the store has read its catalogue, it raises onStoreParse, and the listener from
        // onCreate then calls InitStore.
        after(kStoreWaitSeconds, [this] { instance<Purchaser>(); });
    }
    ctx.analytics.SendEvent("shop_visit", "shop", 1);
}

void ShopDialog::InitStore() {
    // The video is requested early because the close button may offer one.
    if (auto* ads = find<AdManager>(); ads && !ads->IsAdReady<IRewardTag>()) ads->requestRewardAds();
    Node& list = bind("IAPItemContaine");
    list.destroyChildren();
    // Has to go together with destroying the children, or the list would keep pointers to rows
    // that are gone.
    IAPProductList_.clear();
    for (int index = 0; index < kRows; ++index) {
        const CoinIAP* entry = instance<Purchaser>().entry(index);
        // A catalogue of 4 entries gives 4 rows.
        if (!entry) break;
        ShopRow* row = IAPProductList_.emplace_back(&list.instantiate("Store/ShopRow").as<ShopRow>());
        // The colors attribute needs a value for each row that is built, since at() throws beyond
        // its end.
        row->fill(*entry, colors_.at(index));
        listen(row->buyButton().clicked, [this, index] { OnBuyProduct(index); });
        if (!entry->ImageName.empty()) PriceUpdate(index);
    }
    showLoading(false);
    tween::scroll(scrollRect_, kListTop, kScrollSeconds);
}

void ShopDialog::showLoading(bool loading) {
    bind("imgLoading").setActive(loading);
    bind("ContentPanel").setActive(!loading);
}

void ShopDialog::PriceUpdate(int index) {
    // Once the ads are removed, this row shows that it is purchased instead of a price.
    if (index == Const::Special_Noads_IAP && CUtils::IsAdsRemoved(ctx)) return SetNoAdsButton();
    IAPProductList_[index]->showPrices(instance<Purchaser>().coinIAP()[index]);
}

void ShopDialog::SetNoAdsButton() {
    for (ShopRow* row : IAPProductList_) row->hideNoAdsBadge();
    // The event can arrive before any row exists, and the catalogue may be too short to hold this
    // index.
    if (Const::Special_Noads_IAP < std::ssize(IAPProductList_))
        IAPProductList_[Const::Special_Noads_IAP]->markPurchased();
}

void ShopDialog::OnBuyProduct(int index) {
    instance<Purchaser>().BuyProduct(index);
}

void ShopDialog::LoadItemPrice() {
    auto& store = instance<Purchaser>();
    // An uninitialised store gets another attempt, and the prices shown stay as they are in this
    // call.
    if (!store.IsInitialized()) return store.InitializePurchasing();
    for (int index = 0; index < std::ssize(IAPProductList_); ++index) PriceUpdate(index);
}

void ShopDialog::btnClose() {
    // A win panel that opened under the shop refuses the video offer, and then the shop closes as it does offline.
    if (!ctx.internet.CheckInternet() || !CUtils::btnVideoAdFreeCoins(ctx, DialogShow::REPLACE_CURRENT)) Close();
}

void CUtils::OpenShopDialog(Context& ctx) {
    Prefs& prefs = ctx.prefs;
    // The counter rises before it is compared, so the present visit counts. With IAPPenelSession
    // at 3, the third opening leads to the beginner's offer, as long as no purchase is counted.
    if (prefs.EnableBeginnerShop()) prefs.ShopSessionCounter.add(1);
    const bool beginner = prefs.EnableBeginnerShop() && prefs.ShopSessionCounter() >= ctx.consts.IAPPenelSession &&
                          prefs.totalPurchaseItemAdded() <= 0;
    showDialog(ctx, beginner ? DialogType::MoreCoin : DialogType::Shop);
}

}  // namespace quorbly
