/*
 * Takes the ad-unit ids and switches of each account from the remote settings, once at creation
 * and again whenever a fetch completes. The shared onCreate triggers both, and each account's read
 * names its own keys.
 */
#include "monetization/ads/ad_accounts.h"

#include "platform/services/hosted/remote_settings.h"

namespace quorbly {

void AdAccount::onCreate() {
    RemoteSettings& remote = ctx.services.remoteSettings;
    // The fetch of this run may have completed while the loader showed.
    read(remote);
    listen(remote.completed, [this, &remote] { read(remote); });
}

void MyAdmob::read(const RemoteSettings& remote) {
    // The current value is passed as the fallback, so a missing key keeps the built-in value or
    // what an earlier fetch gave.
    Admob_enabled = remote.getBool("admob_enabled", Admob_enabled);
    bannerAdUnitId = remote.getString("ADMOB_BANNER_ADS_KEY", bannerAdUnitId);
    InterstitialAdUnitId = remote.getString("ADMOB_INTERSTITIAL_ADS_KEY", InterstitialAdUnitId);
    RewardAdUnitId = remote.getString("ADMOB_REWARDED_ADS_KEY", RewardAdUnitId);
}

void MyReadAdEx::read(const RemoteSettings& remote) {
    ReadAdEx_enabled = remote.getBool("readAdEx_enabled", ReadAdEx_enabled);
    bannerAdUnitId = remote.getString("readAdex_ban_id", bannerAdUnitId);
    InterstitialAdUnitId = remote.getString("readAdex_int_id", InterstitialAdUnitId);
}

}  // namespace quorbly
