/*
 * Registers the component classes of ads, rewards and sharing under text names and then sets up
 * the store, all through the one Context that installMonetization receives. Each name repeats its
 * class name exactly, so renaming a class means deciding what happens to its text as well, which
 * the compiler does not check.
 */
#include "monetization/install.h"

#include "monetization/ads/ad_adapters.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/privacy/gdpr_dialog.h"
#include "monetization/rewards/claim_or_double_dialog.h"
#include "monetization/rewards/coin_2x_dialog.h"
#include "monetization/rewards/free_coins_dialog.h"
#include "monetization/rewards/rewarded_video_dialog.h"
#include "monetization/sharing/invite_friends.h"
#include "monetization/sharing/share_dialog.h"
#include "monetization/store/install_store.h"

namespace quorbly {
namespace {

// An ad adapter needs no entry in AdManager: the manager finds it on its own node through the
// IGenericAdTag base, and the further tags and capabilities it derives from decide which requests
// reach it.
void addAdClasses(ComponentRegistry& classes) {
    classes.add<AdExInterstitial>("AdExInterstitial");
    classes.add<AdManager>("AdManager");
    classes.add<AdmobBanner>("AdmobBanner");
    classes.add<AdmobInterstitial>("AdmobInterstitial");
    classes.add<AdmobReward>("AdmobReward");
    classes.add<MyAdmob>("MyAdmob");
    classes.add<MyReadAdEx>("MyReadAdEx");
    classes.add<ReadAdExBanner>("ReadAdExBanner");
    classes.add<ReadAdExInterstitial>("ReadAdExInterstitial");
}

void addRewardAndSharingDialogs(ComponentRegistry& classes) {
    classes.add<_2xCommonDialog>("_2xCommonDialog");
    classes.add<Coin2xDialog>("Coin2xDialog");
    classes.add<FreeCoinsDialog>("FreeCoinsDialog");
    classes.add<GDPRDialog>("GDPRDialog");
    classes.add<InviteFriends>("InviteFriends");
    classes.add<RewardedVideoDialog>("RewardedVideoDialog");
    classes.add<ShareDialog>("ShareDialog");
}

}  // namespace

void installMonetization(Context& ctx) {
    addAdClasses(ctx.engine.classes());
    addRewardAndSharingDialogs(ctx.engine.classes());
    installStore(ctx);
}

}  // namespace quorbly
