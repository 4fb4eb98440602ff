/*
 * Keeps race statistics in the preferences, plus two encrypted entries: the prize still to be paid
 * and the room whose result is still awaited. recordMatch only notes the prize, and payOwedPrize
 * later moves it to the balance. A result that arrives for the awaited room goes through both in
 * turn.
 */
#include "online/match/match_record.h"

#include "framework/wallet/currency_controller.h"
#include "state/context.h"

namespace quorbly {

constexpr const char* kPrizeOwedKey = "match_prize_owed";
constexpr const char* kAwaitedRaceKey = "match_awaited_race";

void recordMatch(Context& ctx, bool won, bool againstBot) {
    constexpr int kPrize = Const::WON_CURRENCY_MULTIPLAYER;
    Prefs& prefs = ctx.prefs;
    prefs.Multiplayer_DB_Games_Played.add(1);
    ctx.analytics.SendUserProperties("pvp_played", prefs.Multiplayer_DB_Games_Played());
    if (againstBot) prefs.Multiplayer_Bot_GamesPlayed.add(1);
    forgetAwaitedRace(ctx);
    // A loss still counts as a game played, but leaves the best streak and any owed prize as they
    // were.
    if (!won) return prefs.Multiplayer_DB_Current_Streak.set(0);

    prefs.Multiplayer_DB_Total_coins.add(kPrize);
    prefs.Multiplayer_DB_Games_won.add(1);
    prefs.Multiplayer_DB_Current_Streak.add(1);
    if (againstBot) prefs.Multiplayer_Bot_Coins_Won.add(kPrize);
    if (const int streak = prefs.Multiplayer_DB_Current_Streak(); streak > prefs.Multiplayer_DB_Winning_Streak()) {
        prefs.Multiplayer_DB_Winning_Streak.set(streak);
    }
    prefs.encrypted().setInt(kPrizeOwedKey, kPrize);
}

void awaitRaceResult(Context& ctx, const std::string& room) {
    ctx.prefs.encrypted().setString(kAwaitedRaceKey, room);
}

void forgetAwaitedRace(Context& ctx) {
    ctx.prefs.encrypted().erase(kAwaitedRaceKey);
}

std::string awaitedRace(Context& ctx) {
    return ctx.prefs.encrypted().getString(kAwaitedRaceKey);
}

void recordOwedRace(Context& ctx, const std::string& room, bool won) {
    // Recording erases the awaited room, so the same result arriving again no longer matches.
    if (room.empty() || room != awaitedRace(ctx)) return;
    recordMatch(ctx, won, false);
    payOwedPrize(ctx);
}

void payOwedPrize(Context& ctx) {
    const int owed = ctx.prefs.encrypted().getInt(kPrizeOwedKey);
    if (owed <= 0) return;
    // Cleared before the credit, so a repeated call finds 0 and pays nothing.
    ctx.prefs.encrypted().setInt(kPrizeOwedKey, 0);
    CurrencyController::CreditBalance(ctx, owed);
}

}  // namespace quorbly
