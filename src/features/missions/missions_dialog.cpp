/*
 * Builds a row for each mission record once the reader has parsed them, and lets the player claim
 * coins from a row. A row keeps no progress of its own: it reads counter and target from the
 * preferences each time, so a claim only stores the next target and loads the row again. The coins
 * are paid here unless the doubling dialog takes the reward over. setRecord has to run before
 * MissionLoad, which needs the record and the keys found by its name.
 */
#include "features/missions/missions_dialog.h"

#include <algorithm>

#include "features/missions/mission_actions.h"
#include "framework/animation/tween_manager.h"
#include "framework/dialogs/dialog_controller.h"
#include "framework/header/header_manager.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/rewards/claim_or_double_dialog.h"
#include "state/device/links.h"
#include "state/readers/feature_readers.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

constexpr float kScrollSeconds = 0.5F;

/// The targets that these versions stored start over, once.
bool recallsTargets(const Context& ctx) {
    const std::string& version = ctx.remoteVar.LastinstalledVersion;
    return !ctx.prefs.IsRecallingDone() && (version == "2.5" || version == "2.6");
}

}  // namespace

void MissionPrefb::setRecord(const Mission& record, Color tint) {
    record_ = record;
    kind_ = findMissionKind(record.Name);
    // Written even when a target is already stored; whether the stored one starts over is decided
    // in MissionLoad.
    if (kind_) consts.*kind_->firstTarget = record.InitialValue;
    if (!icon_.setIcon(record.Icon_Name)) icon_.setIcon("flag");
    icon_.setColor(tint);
}

MissionClaim MissionPrefb::result() const {
    return GetNextTarget(target(), record_.incrementalValue, counter(), record_.Coins);
}

void MissionPrefb::MissionLoad() {
    if (kind_) {
        Key<int>& stored = prefs.*kind_->target;
        if (!stored.exists() || recallsTargets(ctx)) stored.set(record_.InitialValue);
    }
    lblTarget_.setText(fmt::format("{}/{}", counter(), target()));
    lblMissionMsg_.setText(formatText(record_.Mission_Message, target()));
    lblAmount_.setNumber(result().coins);
    // The divisor is at least 1, so a target of 0 cannot divide by zero.
    Progress(static_cast<float>(counter()) / static_cast<float>(std::max(target(), 1)));
}

void MissionPrefb::Progress(float fill) {
    const bool claimable = result().claimable;
    btnOff_.setActive(!claimable);
    btnCoin_.setVisible(claimable);
    btnCoin_.setInteractable(claimable);
    coinStack_.setActive(claimable);
    // A fill still running from an earlier load would go on moving the bar after the reset to 0.
    tween::kill(progressBar_);
    progressBar_.setFillAmount(0);
    TweenManager::FillProgressBar(progressBar_, fill);
}

// A claim is over before the next tap can come, and the dialog that offers to double it closes this one. So no second
// claim needs locking out.
void MissionPrefb::btnOnClick() {
    const MissionClaim claim = result();
    // This also stops a row without a kind: its counter reads 0, and a claim needs a target of at
    // least 1 that the counter has reached. The code below may therefore dereference kind_.
    if (!claim.claimable) return;
    (prefs.*kind_->target).set(claim.nextTarget);
    // The counter goes to the cloud together with its new target.
    (prefs.*kind_->counter).set(counter());
    ctx.analytics.SendEvent("activity", "missions", trim(record_.Name));
    ctx.analytics.SendEvent("activity", "event", "missionclaim");
    prefs.Total_Mission_Claim.add(1);
    // The claim was worked out before the target moved, so the sum is still the one that the row
    // showed.
    pay(claim.coins);
    MissionLoad();
    MissionNotify();
}

void MissionPrefb::pay(int coins) {
    consts._2xCoin = coins;
    consts.currentDailyBonusOffer.clear();
    // Once the offer is up, paying here as well would give the reward twice.
    if (offerDoubling(coins)) return;
    log.debug("_2xCoin :{}", coins);
    prefs.MissionCoins.add(coins);
    payCoins(ctx, coins);
}

bool MissionPrefb::offerDoubling(int coins) {
    if (!CUtils::isInternetOn(ctx) || !isRewardedVideoReady(ctx) || consts.MULTIPLAYER_CLICK) return false;
    auto* offer = showDialog<_2xCommonDialog>(ctx, DialogType::_2XCoinCommon, DialogShow::REPLACE_CURRENT);
    if (!offer) return false;
    // These are set only when the dialog exists, so an offer that fails leaves them as they were
    // and pay goes on to the plain payment.
    consts.JumpDialogType = DialogType::Mission;
    consts.JumpDialogPregenrated = true;
    consts._2xCoinFor = "mission";
    std::string title = record_.Name;
    std::ranges::replace(title, '_', ' ');
    // Each closure holds the preference and its own amount, not the row, which may be gone when
    // the player decides. For 50 coins the two closures add 50 and 100.
    const auto tally = [&total = prefs.MissionCoins](int paid) { return [&total, paid] { total.add(paid); }; };
    offer->Load2xDialog(title, coins, DialogType::Mission, true, false, tally(coins), tally(2 * coins));
    return true;
}

void MissionPrefb::MissionNotify() {
    // A mission leaves the waiting list only when the new target is beyond the counter.
    if (!result().claimable) instance<MissionActions>().dismiss(record_.Name);
}

void Achivements::Show() {
    Dialog::Show();
    StartLoading();
}

void Achivements::StartLoading() {
    // Switched before asking the reader, so that LoadingDone has the last word even if the records
    // are there already and INIT runs at once.
    loadingText_.setActive(true);
    contentPanel_.setActive(false);
    auto& reader = instance<Mission_Deserialize>();
    reader.whenParsed(*this, [this, &reader] { INIT(reader.GetMissionValue()); });
}

void Achivements::INIT(const std::vector<Mission>& missions) {
    log.debug("Mission INIT");
    // Without this, showing the dialog again would add a second set of rows.
    container_.destroyChildren();
    for (std::size_t place = 0; const Mission& record : missions) {
        auto& row = container_.instantiate("Missions/MissionRow").as<MissionPrefb>();
        // The tints repeat: with three colors the fourth row takes the first again. The list needs
        // at least one entry, as the modulo divides by its size.
        row.setRecord(record, color_[place++ % color_.size()]);
        row.MissionLoad();
        log.debug("{}", formatText("Prefs.IsRecallingDone:{0}", prefs.IsRecallingDone()));
    }
    // Set only after the loop. Each row's MissionLoad asks for this flag, and setting it sooner
    // would leave the later rows with their old targets.
    prefs.IsRecallingDone.set(true);
    // Loading the rows may have changed their targets.
    instance<MissionActions>().CheckMissionAction();
    LoadingDone();
}

void Achivements::LoadingDone() {
    loadingText_.setActive(false);
    contentPanel_.setActive(true);
    log.debug("Mission Loading Done");
    tween::scroll(scrollRect_, 1, kScrollSeconds);
    log.debug("Mission Tween Done");
}

// Keeps the rows and their records, and reads only the stored numbers afresh. Before INIT has run
// there are no rows, and nothing happens.
void Achivements::RefrenceMission() {
    for (MissionPrefb* row : container_.all<MissionPrefb>()) row->MissionLoad();
    log.debug("Mission Refresh Done");
}

}  // namespace quorbly
