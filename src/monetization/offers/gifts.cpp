/*
 * Turns waiting gift texts into an open GiftDialog, and looks up the login gift of a day. The
 * special gift waits in remoteVar and the daily one in consts; both are parsed by parseGiftText,
 * loaded into the dialog, and only then marked as owed. That order matters, because the dialog
 * owes whatever it has loaded.
 */
#include "monetization/offers/gifts.h"

#include "framework/dialogs/dialog_controller.h"
#include "monetization/offers/gift_dialog.h"
#include "monetization/offers/offer_rules.h"
#include "state/text/strings.h"

namespace quorbly::CUtils {

void SpecialGifts(Context& ctx) {
    RemoteVar& remote = ctx.remoteVar;
    if (!remote.hasGift || remote.MessageWithCoins.empty()) return;
    // Lowered before parsing, so a text that cannot be parsed is not tried again on every call. It
    // is raised again below when no dialog could be opened.
    remote.hasGift = false;
    ctx.log.debug("***********************( SpecialGifts :{} GameSession :{})**************", remote.MessageWithCoins,
                  ctx.consts.GameSession);
    const std::optional<GiftText> gift = parseGiftText(remote.MessageWithCoins);
    if (!gift) return;
    // A text without an amount opens no dialog and is just cleared.
    if (gift->amount) {
        auto* dialog = showDialog<GiftDialog>(ctx, DialogType::Gift);
        remote.hasGift = dialog == nullptr;
        if (!dialog) return;
        dialog->LoadOffer(gift->first, *gift->amount, "Special Gift", gift->second, GiftDialog::GiftType::CommonGift);
        // Off its queue, the gift lives in this dialog alone, which from now on owes it until it is paid.
        dialog->promiseGift();
    }
    remote.MessageWithCoins.clear();
}

void LoadOffer(Context& ctx, std::string_view title) {
    constexpr int kNamesNothing = -1;
    std::string& waiting = ctx.consts.currentDailyBonusOffer;
    if (waiting.empty()) return;
    ctx.log.debug("{}", waiting);
    const std::optional<GiftText> gift = parseGiftText(waiting);
    if (!gift) return;
    // True only when the owed text is this very gift. An empty owed text cannot match, as waiting
    // is not empty here; the exchange also uses the mark up, so it cannot apply to a later gift.
    const bool isOwed = std::exchange(ctx.consts.owedDailyBonusOffer, {}) == waiting;
    waiting.clear();
    if (auto* dialog = showDialog<GiftDialog>(ctx, DialogType::Gift, DialogShow::REPLACE_CURRENT)) {
        // A missing amount becomes -1, which GiftDialog refuses for the tags it knows by closing.
        dialog->LoadOffer(gift->second, gift->amount.value_or(kNamesNothing), title, RemoteVar::DefaultGiftMsg,
                          GiftDialog::GiftType::CommonGift);
        if (isOwed) dialog->holdOwedGift();
    }
}

void CheckForGift(Context& ctx) {
    std::string& text = ctx.remoteVar.MessageWithCoins;
    ctx.log.debug("********************:{}", text);
    if (text.empty()) return;
    if (!ctx.consts.currentDailyBonusOffer.empty()) ctx.consts.currentDailyBonusOffer = text;
    text.clear();
    ctx.log.debug("[One Signal]{}", text);
}

std::optional<std::vector<std::string>> CheckDayHasOffer(const Context& ctx, int day) {
    // The first field is the day, compared as a number; the first match wins over later
    // duplicates.
    for (const std::string& offer : ctx.consts.Daily_Login_Offer) {
        if (std::vector<std::string> fields = split(offer, "|"); parseInt(fields.front()) == day) return fields;
    }
    return std::nullopt;
}

std::optional<std::string> GetTodaysOffer(const Context& ctx, int day) {
    for (const std::string& offer : ctx.consts.Daily_Login_Offer) {
        // Compared as text, so an entry that starts with "07" is not found for day 7.
        if (split(offer, "|").front() == std::to_string(day)) return offer;
    }
    return std::nullopt;
}

}  // namespace quorbly::CUtils
