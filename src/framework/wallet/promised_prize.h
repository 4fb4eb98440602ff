// A prize that is won already, and only waits for an animation to reveal it or for a tap to claim it.
#pragma once

#include <functional>

#include "state/game_component.h"

namespace quorbly {

struct Prize {
    int coins = 0;
    int spins = 0;
};

/// It stands on a dialog. What is promised is paid exactly once: by `pay`, when the dialog goes or the app quits
/// before that, or at the next start when the app is killed.
class PromisedPrize final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void promise(Prize prize);
    /// Holds a prize that `owe` stored as owed already.
    void takeOver(Prize prize);
    void pay() { payPrize(ctx, release()); }
    /// Pays what it holds, or `plain` when it was never given a prize to hold: for a dialog that pays its reward itself
    /// unless it took over a debt.
    void payOr(Prize plain);
    /// Ends the promise unpaid, for a caller that hands the prize on.
    Prize release();
    /// The callback of a video that doubles the prize: the dialog after the video owes it instead, so the callback ends
    /// this promise unpaid, if its dialog still stands, and then runs `then`.
    [[nodiscard]] std::function<void()> releaseWhenWatched(std::function<void()> then = {});

    static void payPrize(Context& ctx, Prize prize);
    /// For a prize that is won before the dialog that pays it opens: the next start pays it unless a dialog takes it
    /// over first.
    static void owe(Context& ctx, Prize prize);
    /// Pays what an earlier run left owing.
    static void payLeftovers(Context& ctx);

private:
    void onDisable() override { pay(); }
    void onQuit() override { pay(); }

    Prize owed_;
    bool held_ = false;
};

}  // namespace quorbly
