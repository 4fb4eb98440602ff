/*
 * Keeps the header's text in step with the wallet, either by writing the balance at once or by
 * counting to it. The choice hangs on consts.doScrumble, which the wallet sets just before it
 * raises onBalanceChanged and which the end of a count clears.
 */
#include "framework/wallet/currency_balance.h"

#include <cmath>

#include "framework/wallet/currency_controller.h"
#include "framework/widgets/text_setters.h"
#include "platform/engine/flow/tweens.h"

namespace quorbly {

constexpr float kCountSeconds = 1;

void CurrencyBallance::onCreate() {
    const bool seeded = prefs.plain().has(PrefKeys::CURRENCY);
    CurrencyController::SetBalance(ctx, seeded ? CurrencyController::GetBalance(ctx) : prefs.DefaultCurrency());
    // SetBalance raises no event, so the first text has to be written by hand.
    UpdateBalance();
    listen(events.onBalanceChanged, &CurrencyBallance::UpdateBalance);
    listen(events.ReloadGame, &CurrencyBallance::UpdateBalance);
}

void CurrencyBallance::UpdateBalance() {
    if (consts.doScrumble) {
        UpdateUI();
        return;
    }
    // A count still running would overwrite the text on its next step.
    tween::kill(text_);
    shown_ = CurrencyController::GetBalance(ctx);
    CExtension::SetText(ctx, text_, std::to_string(shown_));
}

// A new count takes over from a running one, so the text always ends on the latest balance.
void CurrencyBallance::UpdateUI() {
    // The count starts from the number on show: if one from 100 to 200 is cut off at 150 by a
    // balance of 300, the next runs from 150 to 300. Doubles are used because a float cannot hold
    // every int above 16777216.
    const auto count = [this, from = shown_, to = CurrencyController::GetBalance(ctx)](float progress) {
        shown_ = static_cast<int>(std::lerp(static_cast<double>(from), static_cast<double>(to), progress));
        text_.setNumber(shown_);
    };
    tween::kill(text_);
    tween::value(text_, 0, 1, kCountSeconds, count).ease(Ease::Linear).onComplete([this] {
        consts.doScrumble = false;
    });
}

}  // namespace quorbly
