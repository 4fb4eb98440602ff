/*
 * Shows the running challenge, to be accepted at first and claimed once its target is reached.
 * onCreate copies the record into challenge_, and the progress decides whether Play or Claim is
 * visible. A claim first stores its marks and books the gift spins as owed; the coins then go to
 * the doubling dialog, if that can open, or are paid on the spot.
 */
#include "features/challenge/seasonal_dialog.h"

#include <algorithm>

#include "features/challenge/season_rules.h"
#include "features/daily_puzzle/stickers.h"
#include "framework/animation/tween_manager.h"
#include "framework/dialogs/dialog_controller.h"
#include "framework/header/header_manager.h"
#include "framework/scenes/base_controller.h"
#include "framework/scenes/screen_fader.h"
#include "framework/wallet/promised_prize.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/offers/gifts.h"
#include "monetization/rewards/claim_or_double_dialog.h"
#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/text.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

// Feeds both the gift's text and the owed prize, which keeps the two amounts equal.
constexpr int kGiftSpins = 2;

/// The challenge's gift as a waiting daily gift: its day, kind and amount.
std::string spinsGift() {
    return fmt::format("0|{}|{}", CommonConst::SPIN_TAG, kGiftSpins);
}

std::string titleOf(const Season_Missions& challenge) {
    return challenge.name + " Challenge";
}

}  // namespace

void SeasonalDialog::onCreate() {
    onClick("ButtonPlay", &SeasonalDialog::ButtonPlay);
    onClick("ButtonClaim", &SeasonalDialog::ButtonClaim);
    if (consts.SeasonMissionIndex == kNoChallenge) CUtils::GetSeasonalChallenge(ctx);
    // The record may be left over from a challenge that has ended, so the index is asked before it
    // is copied.
    if (consts.SeasonMissionIndex != kNoChallenge) challenge_ = consts.Season_Mission_Data;
    bind("goal").setActive(challenge_.has_value());
    if (challenge_) ShowSeasonMission();
}

void SeasonalDialog::ShowSeasonMission() {
    // A challenge that is not yet accepted starts from zero, while an accepted one keeps its
    // count.
    if (!prefs.isSeasonableMissionActive()) {
        prefs.seasonMissionCounter.set(0);
        prefs.isSeasonMissionAchive.set(false);
    }
    consts._2xCoin = challenge_->coins;
    bind<Text>("txtMsg").setText(challenge_->msg);
    bind<Text>("txtTitle").setText(titleOf(*challenge_));
    bind<Text>("txtCoins").setNumber(challenge_->coins);

    const int counter = prefs.seasonMissionCounter();
    const int target = challenge_->target;
    // The casts keep the fraction: 3 of 5 gives 0.6, where whole numbers would give 0. A target of
    // zero shows no progress and so cannot be claimed.
    const float progress = target > 0 ? static_cast<float>(counter) / static_cast<float>(target) : 0;
    const bool complete = progress >= 1;
    TweenManager::FillProgressBar(bind<Image>("imgProgressBar"), progress);
    // Caps the display: 7 wins of 5 read as 5/5.
    bind<Text>("txtCurrent_Target").setText(fmt::format("{}/{}", complete ? target : counter, target));
    bind("txtClaimed").setActive(prefs.isSeasonMissionAchive());
    bind("ButtonPlay").setActive(!complete);
    bind("ButtonClaim").setActive(complete);
}

void SeasonalDialog::ButtonPlay() {
    if (challenge_) prefs.isSeasonableMissionActive.set(true);
    Close();
    // On the board already, closing the dialog is enough to go on playing.
    if (isCurrentScene(ctx, CommonConst::GAMEPLAY_SCENE_NO)) return;
    consts.IS_Daily_PuzzlePress = false;
    CUtils::LoadScene(ctx, CommonConst::GAMEPLAY_SCENE_NO, true);
}

void SeasonalDialog::ButtonClaim() {
    if (std::exchange(isClaimed_, true)) return;
    ctx.analytics.SendEvent("season_challenge", "claimed", titleOf(*challenge_));
    ctx.analytics.SendUserProperties("season_challenge", titleOf(*challenge_));
    prefs.isSeasonMissionAchive.set(true);
    // With the mark above set, countSeasonalWin returns early, so the count stays at zero.
    prefs.seasonMissionCounter.set(0);
    if (auto* stickers = find<Stickers>()) stickers->HideSeasonMission();
    // The gift comes a dialog or two later, but it is won with the claim that has just been stored.
    consts.currentDailyBonusOffer = consts.owedDailyBonusOffer = spinsGift();
    PromisedPrize::owe(ctx, {.spins = kGiftSpins});
    // Once the other dialog has the coins, paying them here as well would give them twice.
    if (offerDoubling()) return;
    payCoins(ctx, challenge_->coins);
    CUtils::LoadOffer(ctx, RemoteVar::ChallengeGiftTitle);
    Close();
}

bool SeasonalDialog::offerDoubling() {
    if (!isRewardedVideoReady(ctx)) return false;
    auto* offer = showDialog<_2xCommonDialog>(ctx, DialogType::_2XCoinCommon, DialogShow::REPLACE_CURRENT);
    // Without the dialog the caller pays plainly. The shared fields below are written after this
    // point, so a failed offer leaves them untouched.
    if (!offer) return false;
    consts._2xDialogWantToClose = true;
    consts.JumpDialogType = DialogType::Seasonal;
    consts.JumpDialogPregenrated = false;
    consts._2xCoinFor = toLower(challenge_->name);
    // A challenge named "Golden Week" becomes "golden_week".
    std::ranges::replace(consts._2xCoinFor, ' ', '_');
    offer->Load2xDialog(challenge_->name, challenge_->coins, DialogType::Seasonal, false, true);
    return true;
}

}  // namespace quorbly
