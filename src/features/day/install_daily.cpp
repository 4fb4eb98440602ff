#include "features/day/install_daily.h"

#include "features/bonus/daily_bonus.h"
#include "features/daily_puzzle/daily_puzzle_controller.h"
#include "features/daily_puzzle/stickers.h"
#include "features/lucky_wheel/spin_notification.h"

namespace quorbly {

void installDaily(Context& ctx) {
    ComponentRegistry& classes = ctx.engine.classes();
    classes.add<DailyBonus>("DailyBonus");
    classes.add<DailyPuzzleController>("DailyPuzzleController");
    classes.add<PromisedPrize>("PromisedPrize");
    classes.add<SpinNotification>("SpinNotification");
    classes.add<Stickers>("Stickers");
    ctx.events.headerStarted.connect(ctx, [&ctx] { PromisedPrize::payLeftovers(ctx); });
}

}  // namespace quorbly
