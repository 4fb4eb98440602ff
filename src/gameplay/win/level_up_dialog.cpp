#include "gameplay/win/level_up_dialog.h"

#include "framework/feedback/sound.h"
#include "framework/feedback/toast.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/rewards/reward_videos.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/particles.h"

namespace quorbly {

constexpr float kToastSeconds = 1.5F;
constexpr float kStarsDelay = 0.5F;
constexpr float kLeaveDelay = 1.5F;

void LevelUPDialog::onCreate() {
    onClick("btnClaim", &LevelUPDialog::btnClaim);
    onClick("btnWatchAd", &LevelUPDialog::watchAd);
}

void LevelUPDialog::onStart() {
    instance<Sound>().Play(Sound::Others::WorldUp, Sound::BUTTON_VOL);
    // The position has moved on, so the next level's index is the finished level's number.
    const int level = prefs.Active_Level();
    auto& txtMsg = bind<Text>("txtMsg");
    txtMsg.setText(formatText(txtMsg.text(), level));
    bind<Text>("txtTitle").setText(fmt::format("Level {}", level));
    bind<Text>("noOfCoin").setText(fmt::format("+{}", coin_));
    bind<Text>("txtClaim").setText(prefs.IsLastLevel() ? "Claim" : "Ok");
    if (!isRewardedVideoReady(ctx)) showToast(ctx, "Ad Is Not Ready!", kToastSeconds);

    if (const int owed = std::exchange(consts.owedLevelReward, 0); owed > 0 && prefs.IsLastLevel()) {
        coin_ = owed;
        prize_.takeOver({.coins = owed});
    }
    consts._2xCoin = coin_;
    consts._2xCoinFor = "levelcomplete";
    consts._2xheader = Const::LevelUpLable;
    after(kStarsDelay, [this] { bind<Particles>("starParticle").play(); });
    ctx.analytics.SendUserProperties("levels_played", level);
}

void LevelUPDialog::watchAd() {
    if (claim_) return;
    CUtils::ShowRewardAds(ctx, coin_, nextScene(), prize_.releaseWhenWatched());
}

void LevelUPDialog::btnClaim() {
    // Off the frontier there is nothing to pay, and "Ok" is the only way out.
    if (!prefs.IsLastLevel()) return Close();
    if (std::exchange(claim_, true)) return;
    prize_.payOr({.coins = coin_});
    bind<Button>("btnWatchAd").setInteractable(false);
    bind<Particles>("particleSystem1").play();
    bind<Particles>("particleSystem2").play();
    instance<Sound>().Play(Sound::Others::_2xPopup, Sound::BUTTON_VOL);
    after(kLeaveDelay, [this] {
        instance<AdManager>().ShowInterstitial(nextScene());
        Close();
    });
}

/// The first category leads back to the selection, to show a new player the road ahead.
int LevelUPDialog::nextScene() const {
    return prefs.Unlocked_Category() < 1 ? CommonConst::WORLD_SCENE_NO : CommonConst::GAMEPLAY_SCENE_NO;
}

}  // namespace quorbly
