/*
 * Enters the classes of the daily bonus, the daily puzzle and the lucky wheel in the engine's
 * registry, each under a text name.
 */
#include "features/day/install_daily.h"

#include "features/bonus/daily_bonus.h"
#include "features/daily_puzzle/daily_puzzle_controller.h"
#include "features/daily_puzzle/stickers.h"
#include "features/lucky_wheel/spin_notification.h"
#include "features/lucky_wheel/surprise_reward.h"
#include "features/lucky_wheel/wheel_of_fortune_dialog.h"

namespace quorbly {

void installDaily(Context& ctx) {
    ComponentRegistry& classes = ctx.engine.classes();
    // Countdowns and DayAction are not in this list, as other code reaches them by type through
    // instance<T>().
    classes.add<ClockText>("ClockText");
    classes.add<DailyBonus>("DailyBonus");
    classes.add<DailyPuzzleController>("DailyPuzzleController");
    classes.add<SpinNotification>("SpinNotification");
    classes.add<SpinWheel>("SpinWheel");
    classes.add<Stickers>("Stickers");
    classes.add<SurpriseReward>("SurpriseReward");
    classes.add<WheelOfFortuneDialog>("WheelOfFortuneDialog");
}

}  // namespace quorbly
