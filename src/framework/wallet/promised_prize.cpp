/*
 * Tracks a prize twice: in owed_ while the dialog lives, and as a sum in the encrypted store that
 * outlasts the app. Each payment of a held prize goes through release, which takes it out of both
 * before payPrize hands it over.
 */
#include "framework/wallet/promised_prize.h"

#include "framework/header/header_manager.h"
#include "framework/wallet/spins.h"

namespace quorbly {
namespace {

constexpr const char* kCoinsKey = "promised_coins";
constexpr const char* kSpinsKey = "promised_spins";

/// Several dialogs may each owe a prize, so the store keeps their sum.
void addToStoredDebt(Prefs& prefs, Prize change) {
    EncryptedPreferenceStore& store = prefs.encrypted();
    for (const auto& [key, amount] : {std::pair{kCoinsKey, change.coins}, {kSpinsKey, change.spins}}) {
        // With 50 and 30 owed by two dialogs the store holds 80, and releasing the 50 leaves 30.
        // The floor at 0 keeps a release from leaving a negative debt to eat into the next prize.
        if (amount != 0) store.setInt(key, std::max(store.getInt(key) + amount, 0));
    }
}

Prize withoutStoredDebt(Prefs& prefs, Prize prize) {
    addToStoredDebt(prefs, {-prize.coins, -prize.spins});
    return prize;
}

}  // namespace

void PromisedPrize::promise(Prize prize) {
    // takeOver alone leaves the store untouched, since owe has already counted that prize there.
    takeOver(prize);
    addToStoredDebt(prefs, prize);
}

void PromisedPrize::takeOver(Prize prize) {
    held_ = true;
    owed_.coins += prize.coins;
    owed_.spins += prize.spins;
}

void PromisedPrize::owe(Context& ctx, Prize prize) {
    addToStoredDebt(ctx.prefs, prize);
}

void PromisedPrize::payOr(Prize plain) {
    // held_ stays true after a release, so a later payOr pays nothing rather than the plain prize.
    held_ ? pay() : payPrize(ctx, plain);
}

Prize PromisedPrize::release() {
    // The exchange empties owed_, so the pay from onDisable or onQuit after an earlier one finds
    // zeros.
    return withoutStoredDebt(prefs, std::exchange(owed_, {}));
}

std::function<void()> PromisedPrize::releaseWhenWatched(std::function<void()> then) {
    return [prize = Ref{*this}, then = std::move(then)] {
        if (prize) prize->release();
        if (then) then();
    };
}

void PromisedPrize::payPrize(Context& ctx, Prize prize) {
    if (prize.coins > 0) payCoins(ctx, prize.coins);
    if (prize.spins > 0) CUtils::AddMoreSpin(ctx, prize.spins);
}

void PromisedPrize::payLeftovers(Context& ctx) {
    const EncryptedPreferenceStore& store = ctx.prefs.encrypted();
    // This takes the whole stored sum, so it must run before a dialog holds part of it, or that
    // part is paid twice.
    payPrize(ctx, withoutStoredDebt(ctx.prefs, {store.getInt(kCoinsKey), store.getInt(kSpinsKey)}));
}

}  // namespace quorbly
