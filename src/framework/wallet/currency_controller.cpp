/*
 * Keeps the coin balance in the encrypted preferences, with a copy in consts. Credits and debits
 * go through changeBalance, which clamps and stores; only then are listeners told and analytics
 * sent, so both see the new balance.
 */
#include "framework/wallet/currency_controller.h"

#include <algorithm>
#include <limits>

#include "state/context.h"

namespace quorbly::CurrencyController {
namespace {

void changeBalance(Context& ctx, long long by) {
    // The sum is made in long long, so it cannot overflow before the clamp: 2147483600 plus 100 is
    // stored as 2147483647.
    SetBalance(ctx, static_cast<int>(std::clamp<long long>(GetBalance(ctx) + by, 0, std::numeric_limits<int>::max())));
}

void announce(Context& ctx, const auto& event, auto... amount) {
    // With no listener there is nobody to start a count, and the mark would stay set and swallow
    // the next SetText.
    if (!event.hasListeners()) return;
    // Set before the event, because the counter reads it inside its listener. It is set anew for
    // each event, as a listener may have cleared it.
    ctx.consts.doScrumble = true;
    event(amount...);
}

void report(Context& ctx, std::string_view eventName, std::string_view property, int value) {
    ctx.analytics.SendEvent(eventName, PrefKeys::CURRENCY, value);
    ctx.analytics.SendUserProperties(property, value);
    ctx.analytics.SendUserProperties("total_coins_balance", GetBalance(ctx));
}

}  // namespace

int GetBalance(const Context& ctx) {
    return ctx.prefs.encrypted().getInt(PrefKeys::CURRENCY, ctx.consts.DEFAULT_CURRENCY);
}

void SetBalance(Context& ctx, int value) {
    ctx.consts.Current_Balance = value;
    ctx.prefs.encrypted().setInt(PrefKeys::CURRENCY, value);
    ctx.prefs.encrypted().save();
    ctx.prefs.markedForCloud(PrefKeys::CURRENCY, value);
}

void CreditBalance(Context& ctx, int value) {
    changeBalance(ctx, value);
    // A credit of 0 starts no count, but is still reported below.
    if (value != 0) {
        announce(ctx, ctx.events.onBalanceChanged);
        announce(ctx, ctx.events.onBallanceIncreased, value);
    }
    report(ctx, "earn_virtual_currency", "total_coins_earned", value);
}

bool DebitBalance(Context& ctx, int value) {
    if (value > GetBalance(ctx)) return false;
    changeBalance(ctx, -static_cast<long long>(value));
    announce(ctx, ctx.events.onBalanceChanged);
    report(ctx, "spend_virtual_currency", "total_coins_spent", value);
    return true;
}

}  // namespace quorbly::CurrencyController
