/*
 * Opens the reward dialogs and passes them their input through `consts`, which they read while
 * they are being created. The values must therefore be set before `showDialog` is called or the
 * video starts.
 */
#include "monetization/rewards/reward_videos.h"

#include "framework/feedback/sound.h"
#include "framework/feedback/toast.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/rewards/claim_or_double_dialog.h"
#include "platform/engine/widgets/button.h"

namespace quorbly::CUtils {

constexpr float kRewardVideosToastSeconds = 1.5F;

void Show2XDialog(Context& ctx, int coins, std::string_view title) {
    ctx.log.debug(">>>>>>>>>>>>>>>>>>>>>>> Got FB Login Reward >>>>>>>>>>>>>>>>>>>>>>>");
    ctx.consts._2xheader = title;
    auto* dialog = showDialog<_2xCommonDialog>(ctx, DialogType::_2XCoinCommon, DialogShow::REPLACE_CURRENT);
    ctx.engine.instance<Sound>().PlayButton();
    // The last argument is `doNotShow`, so a plain claim does not open the settings afterwards. A
    // refused dialog gives null and loads nothing.
    if (dialog) dialog->Load2xDialog(title, coins, DialogType::Settings, false, true);
}

void ShowRewardAds(Context& ctx, int coins, int scene, std::function<void()> onWatched) {
    ctx.log.debug("[Ads] A video is wanted to double {} coins", coins);
    auto* ads = ctx.engine.find<AdManager>();
    if (!ads) return;
    // Returning before `consts` is touched keeps the pending amount and scene as they were when no
    // video can play.
    if (!ads->IsAdReady<IRewardTag>()) return showToast(ctx, "Ad is not ready!", kRewardVideosToastSeconds);

    ctx.consts.JumpScene = scene;
    ctx.consts._2xCoin = coins;
    auto onComplete = [&ctx, onWatched = std::move(onWatched)] {
        ctx.log.debug("[Ads] The doubling video was watched");
        // The opener's action comes first, since the next line replaces the current dialog.
        if (onWatched) onWatched();
        showDialog(ctx, DialogType::Coin2X, DialogShow::REPLACE_CURRENT);
    };
    ads->ShowRewardedVideo({ctx, std::move(onComplete)});
}

void CheckForDoubleCoin(Context& ctx, Button& button) {
    button.setInteractable(true);
    if (isRewardedVideoReady(ctx)) button.clicked.clear();
}

Dialog* btnVideoAdFreeCoins(Context& ctx, DialogShow option) {
    // `RewardedVideoDialog` reads both flags on creation: the first would start it as already
    // earned, the second would turn it into an offer of spins.
    ctx.consts.IS_REWARD_AD_SHOW = false;
    ctx.consts.IS_REWARD_AD_SHOW_FromSpin = false;
    return showDialog(ctx, DialogType::RewardedVideo, option);
}

void btnFreeSpin(Context& ctx) {
    ctx.consts.IS_REWARD_AD_SHOW = false;
    // The flag is left set here, because the video dialog still has to read it; that dialog clears
    // it when the spins are given.
    const bool forSpin = ctx.consts.IS_REWARD_AD_SHOW_FromSpin;
    showDialog(ctx, forSpin ? DialogType::RewardedVideo : DialogType::WheelOfFortune, DialogShow::REPLACE_CURRENT);
}

}  // namespace quorbly::CUtils
