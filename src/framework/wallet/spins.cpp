/*
 * Adds spins to the stock in the preferences, then has the header show them if there is one.
 */
#include "framework/wallet/spins.h"

#include "framework/header/header_manager.h"

namespace quorbly {

void CUtils::AddMoreSpin(Context& ctx, int value) {
    Key<int>& stock = ctx.prefs.TotalSpinFreeTurn;
    // Without this, a stock of -1 plus 3 spins would give 2 instead of 3.
    if (stock() < 0) stock.set(0);
    stock.add(value);
    if (auto* header = ctx.engine.find<HeaderManager>()) header->AddSpin();
}

}  // namespace quorbly
