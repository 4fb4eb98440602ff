/*
 * Runs the offer through three steps. A press on the claim button starts the video while the step
 * is `Offered`, and afterwards claims the coins. Coins are promised when the video ends and paid
 * on the claim, whereas spins are added at once and lead straight back to the wheel. `forSpin_` is
 * fixed on creation, so later changes to the flag do not switch the kind of reward.
 */
#include "monetization/rewards/rewarded_video_dialog.h"

#include "framework/feedback/toast.h"
#include "framework/wallet/spins.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/rewards/reward_videos.h"

namespace quorbly {

constexpr float kRewardedVideoToastSeconds = 1.5F;

void RewardedVideoDialog::onCreate() {
    onClick("btnClaim", [this] { step_ == Step::Offered ? ShowRewardAds() : Claim(); });
    onClick("btnClose", &RewardedVideoDialog::Close);
    LoadVideo();
}

void RewardedVideoDialog::LoadVideo() {
    bind("WOF").setActive(forSpin_);
    bind("VideoSprite").setActive(!forSpin_);
    bind("coinAmount").setActive(!forSpin_);
    if (forSpin_) {
        SetAmount(consts.RewardVideo_Spin_Turn, "Watch Video to Get {0} Free Spin", "Free Spins");
    } else {
        SetAmount(consts.RewardVideo_Coins, "Watch Video to Get {0} Free Coins", "Free Coins");
    }
    // A flag still set means that a coin video is under way or was watched, so a newly created
    // dialog starts at the claim.
    if (consts.IS_REWARD_AD_SHOW) CallBack();
}

void RewardedVideoDialog::SetAmount(int amount, std::string_view msg, std::string_view titleMsg) {
    bind<Text>("txtTitle").setText(titleMsg);
    bind<Text>("messageText").setText(formatText(msg, amount));
    bind<Text>("txtCoin").setText(formatText("+{0}", amount));
}

void RewardedVideoDialog::ShowRewardAds() {
    auto* ads = find<AdManager>();
    if (!ads) return;
    if (!ads->IsAdReady<IRewardTag>()) return showToast(ctx, "Ad Is Not Ready!", kRewardedVideoToastSeconds);
    // The spin path leaves `IS_REWARD_AD_SHOW` alone, since that flag stands for earned coins
    // only.
    if (forSpin_) return ads->ShowRewardedVideo({*this, [this] { CallBackSpin(); }});

    consts.IS_REWARD_AD_SHOW = true;
    // Left set after an unfinished video, the flag would have the next dialog pay for nothing.
    ads->ShowRewardedVideo({*this, [this] { CallBack(); }},
                           {ctx, [&state = consts] { state.IS_REWARD_AD_SHOW = false; }});
}

void RewardedVideoDialog::CallBack() {
    step_ = Step::Earned;
    prize_.promise({.coins = consts.RewardVideo_Coins});
    // Cleared once the coins are promised, so that the next dialog does not count the same video
    // again.
    consts.IS_REWARD_AD_SHOW = false;
    videoIcon_.setActive(false);
    SetAmount(consts.RewardVideo_Coins, "Get {0} Free Coins", "Free Coins");
    btnClaim_.label().setText("Claim");
    // From here the claim button is the way out, so the player does not leave the coins behind by
    // accident.
    setClosable(false);
    bind("btnClose").setActive(false);
}

void RewardedVideoDialog::Claim() {
    // Marks the step as paid before paying, so a second press finds `Paid` and returns.
    if (std::exchange(step_, Step::Paid) == Step::Paid) return;
    prefs.totalAdWatchAdded.add(1);
    prefs.VideoAdCoins.add(consts.RewardVideo_Coins);
    prize_.pay();
    Close();
}

void RewardedVideoDialog::CallBackSpin() {
    // Skips `Earned`, because nothing is left to claim: a later press on the button does nothing.
    step_ = Step::Paid;
    videoIcon_.setActive(false);
    SetAmount(consts.RewardVideo_Spin_Turn, "Get {0} Free Spin", "Free Spins");
    // Must come before `btnFreeSpin`, which would otherwise offer another video in place of the
    // wheel.
    consts.IS_REWARD_AD_SHOW_FromSpin = false;
    prefs.totalAdWatchAdded.add(1);
    CUtils::AddMoreSpin(ctx, consts.RewardVideo_Spin_Turn);
    CUtils::btnFreeSpin(ctx);
}

}  // namespace quorbly
