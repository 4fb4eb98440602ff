/*
 * Brings the home screen's pop-ups up in a fixed order and sets the festive particles. The pop-ups
 * run as coroutines that wait for open dialogs to close before each step, so a step that shows
 * nothing lets the next follow. Flags in remoteVar carry requests in and remember what has been
 * shown.
 */
#include "shell/home/remote_actions.h"

#include "features/bonus/bonus_rules.h"
#include "features/challenge/season_rules.h"
#include "features/themes/theme_choice.h"
#include "framework/dialogs/dialog_controller.h"
#include "monetization/offers/gift_dialog.h"
#include "monetization/offers/gifts.h"
#include "monetization/store/purchaser.h"
#include "state/prefs/flags.h"

namespace quorbly {

void RemoteActions::CallLoadAction() {
    rainParticle_.setActive(prefs.isChristmasEffectOn());
    christmasParticle_.setActive(prefs.isChristmasEffectOn());
}

Routine RemoteActions::firstDialogs() {
    co_await endOfFrame();
    // A gift is spent when it is asked for, so it must not be asked for behind another dialog.
    co_await dialogsClosed(ctx);
    CUtils::SpecialGifts(ctx);
    co_await dialogsClosed(ctx);
    if (!prefs.isGDPRAppeared()) showDialog(ctx, DialogType::GDPR);
    co_await dialogsClosed(ctx);
    showUpdateBoxIfDue();
    co_await dialogsClosed(ctx);
    CUtils::TryOutTheme(ctx);
    co_await dialogsClosed(ctx);
    showOfferIfDue();
    // Raised only after the last step, so it stays unset while the sequence is still waiting on a
    // dialog.
    remoteVar.activeRemoteActions = true;
    log.debug("[Remote Actions] exiting 1st dialogs.");
}

void RemoteActions::showUpdateBoxIfDue() {
    // Reading the request also clears it, so one request opens the box once.
    if (!std::exchange(remoteVar.want_UpdateDialog_Open, false)) return;
    log.debug("[First] 4.1");
    const bool updated = remoteVar.is_App_Updated;
    ShowUpdateBox(updated, updated ? remoteVar.After_UpdateVersionMessage : remoteVar.Before_UpdateVersionMessage);
}

void RemoteActions::ShowUpdateBox(bool isAppUpdated, std::string_view message) {
    log.debug("[First] 4.1.1");
    auto* gift = showDialog<GiftDialog>(ctx, DialogType::Gift, DialogShow::REPLACE_CURRENT);
    // Without a dialog there is nothing to load, and no event is sent.
    if (!gift) return;
    ctx.analytics.SendEvent("updateapp", "claimed", CUtils::GetVersionCode(ctx));
    gift->LoadOffer(CommonConst::EXTRACOINS_TAG, remoteVar.Version_Update_Coin, remoteVar.Before_UpdateGiftTitle,
                    message, isAppUpdated ? GiftDialog::GiftType::AppUpdate : GiftDialog::GiftType::AppUpdateRequest);
}

void RemoteActions::showOfferIfDue() {
    log.debug("[First] 5");
    // The comparison is strict: with a threshold of 3, the offer first comes in session 4.
    const bool due = prefs.isOfferActive() && isStoreParsed(ctx) && consts.GameSession > consts.OfferTimer_AppearOn;
    // The due test comes first, so a visit that is too early does not use up the offer's one
    // showing.
    if (due && !std::exchange(remoteVar.show_Offer, true)) showDialog(ctx, DialogType::Offer);
}

Routine RemoteActions::LoadActions() {
    co_await dialogsClosed(ctx);
    CUtils::ShowDailyReward(ctx);
    co_await dialogsClosed(ctx);
    CUtils::ShowSeasonalDialog(ctx);
}

}  // namespace quorbly
