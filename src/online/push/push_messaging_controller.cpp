/*
 * Sorts incoming push data into a gift, a theme try-out or a withdrawal, and stores the outcome in
 * remoteVar. A gift or try-out is also shown at once when the app is marked as in focus and no
 * race session exists. Device tokens are saved on a separate path.
 */
#include "online/push/push_messaging_controller.h"

#include "features/themes/theme_choice.h"
#include "monetization/offers/gifts.h"
#include "online/match/match_session.h"
#include "platform/services/hosted/hosted_services.h"
#include "platform/services/wire/routes.h"

namespace quorbly {

void PushMessagingController::Initialize() {
    if (std::exchange(initialized_, true)) return;
    PushMessages& push = ctx.services.hosted.push();
    push.subscribe(wire::kEveryoneTopic);
    listen(push.messageReceived, &PushMessagingController::OnMessageReceived);
    listen(push.tokenReceived, &PushMessagingController::OnTokenReceived);
}

// What arrives before the home screen's start-up actions have run, or during a race, is left for them to show.
void PushMessagingController::OnMessageReceived(const PushData& data) {
    if (data.empty()) return;
    // A message that carries both keys counts as a gift only, and its theme is ignored.
    if (const auto gift = data.find(Const::Special_Gifts); gift != data.end()) {
        remoteVar.hasGift = true;
        remoteVar.MessageWithCoins = gift->second;
        // The exchange runs first, so a message that finds AppInFocus false turns it on and shows
        // nothing, while the next one can show.
        if (std::exchange(consts.AppInFocus, true) && !find<MatchSession>()) CUtils::SpecialGifts(ctx);
    } else if (const auto theme = data.find(Const::TryOutThemeTag); theme != data.end()) {
        remoteVar.tryoutTheme = true;
        remoteVar.ThemeMessage = theme->second;
        if (std::exchange(consts.AppInFocus, true) && !find<MatchSession>()) CUtils::TryOutTheme(ctx);
    } else {
        remoteVar.tryoutTheme = false;
        remoteVar.hasGift = false;
        remoteVar.ThemeMessage.clear();
        remoteVar.MessageWithCoins.clear();
    }
}

void PushMessagingController::OnTokenReceived(const std::string& token) {
    if (!token.empty()) prefs.SaveFCMToken.set(token);
}

}  // namespace quorbly
