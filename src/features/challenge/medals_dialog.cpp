/*
 * Presents the medal of a completed category and settles its coins. onCreate fills in the texts
 * and takes over a reward that is still owed; enabling the dialog then plays the entry with both
 * buttons locked. After that the player watches a video, whose completion releases the prize, or
 * claims plainly, which pays at once and leaves after a delay. Once isClaimed_ is set, enabling
 * the dialog again resumes the leaving instead of the entry.
 */
#include "features/challenge/medals_dialog.h"

#include "framework/feedback/sound.h"
#include "framework/scenes/screen_fader.h"
#include "monetization/rewards/reward_videos.h"
#include "platform/engine/flow/tweens.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {
namespace {

constexpr float kVolume = 0.25F;
constexpr float kEntryScale = 3;
constexpr float kEntrySeconds = 1;
constexpr float kLeaveDelay = 1.5F;

}  // namespace

void MedalsDialog::onCreate() {
    onClick("btnWatchAd", &MedalsDialog::btnWatchAd);
    onClick("btnClaim", &MedalsDialog::btnDone);
    bind<Text>("txtCoins").setNumber(Const::Category_Completion_Coins);
    showMedal();
    // Reading the debt also clears it, so a dialog created later cannot take over the same coins
    // again.
    if (const int owed = std::exchange(consts.owedLevelReward, 0); owed > 0) prize_.takeOver({.coins = owed});
}

void MedalsDialog::onDisable() {
    for (Particles* particles : {&particleSystem1_, &particleSystem2_, &particleSystem3_}) particles->clear();
}

// A category without a medal of its own keeps the template's trophy.
void MedalsDialog::showMedal() {
    const std::string name = prefs.currentWorldName();
    Resources& resources = engine().resources();
    Sprite medal = resources.sprite("Medals/" + name);
    if (!medal) medal = resources.sprite(name);
    if (medal) medalImage_.setSprite(medal);
    Text& msg = bind<Text>("Msg");
    // The text in the layout is its own format and is overwritten here, so this works once per
    // dialog.
    msg.setText(formatText(msg.text(), name));
    bind<Text>("txtTitle").setText(name);
}

Routine MedalsDialog::LoadMedle() {
    setButtonsInteractable(false);
    instance<Sound>().Play(Sound::Others::WorldUp, kVolume);
    // Finishes an entry that was interrupted, so that the next one ends at the medal's full size
    // and not at a half-way scale.
    tween::kill(medalImage_, true);
    tween::scale(medalImage_, kEntryScale, kEntrySeconds).from().ease(Ease::InFlash);
    co_await seconds(kEntrySeconds);
    for (Particles* particles : {&particleSystem1_, &particleSystem2_, &particleSystem3_}) particles->play();
    prefs.HaveYouCompleteCategory.set(true);
    setButtonsInteractable(true);
}

void MedalsDialog::setButtonsInteractable(bool interactable) {
    for (const char* id : {"btnWatchAd", "btnClaim"}) bind<Button>(id).setInteractable(interactable);
}

// Leaves isClaimed_ unset, so if the dialog is enabled again the entry replays and unlocks both
// buttons.
void MedalsDialog::btnWatchAd() {
    consts._2xCoinFor = "catergorycomplete";
    consts._2xheader = Const::CategoryUpLabel;
    CUtils::ShowRewardAds(ctx, Const::Category_Completion_Coins, CommonConst::WORLD_SCENE_NO,
                          prize_.releaseWhenWatched());
}

void MedalsDialog::btnDone() {
    if (std::exchange(isClaimed_, true)) return;
    // Paid plainly, the reward can no longer be doubled.
    setButtonsInteractable(false);
    instance<Sound>().Play(Sound::Others::_2xPopup, kVolume);
    particleSystem2_.play();
    particleSystem3_.play();
    prize_.payOr({.coins = Const::Category_Completion_Coins});
    start(leave());
}

// Also started by onEnable when the dialog was covered during the delay. The payment is in
// btnDone, so a restart does not repeat it.
Routine MedalsDialog::leave() {
    co_await seconds(kLeaveDelay);
    CUtils::LoadScene(ctx, CommonConst::WORLD_SCENE_NO, true);
    Close();
}

}  // namespace quorbly
