// The fixture of the store's tests: a player past the first level who can buy things.
#pragma once

#include "monetization/store/purchaser.h"
#include "player/scenario.h"

namespace quorbly {

struct Shopper : Scenario {
    static constexpr int kCoins = 1000;

    Shopper() {
        hasReached({0, 1, 1});
        setCoins(kCoins);
    }

    Purchaser& store() { return *find<Purchaser>(); }

    /// Leaves the purchase sheet open.
    void startBuying(std::string_view productId) {
        store().BuyProductID(productId);
        waitUntil([&] { return game().canTap("sheetConfirm"); });
    }
    void buy(std::string_view productId) {
        startBuying(productId);
        confirmAndSettle();
    }
    /// Waits for coins to land and for the toast to go.
    void confirmAndSettle() {
        tap("sheetConfirm");
        game().wait(2.5);
    }
    void expectToast(std::string_view text) {
        waitUntil([&] { return sees(text); }, 6);
    }
};

}  // namespace quorbly
