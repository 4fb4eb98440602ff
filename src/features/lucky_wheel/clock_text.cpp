/*
 * Shows the spin countdown in its own node's text, following the ticks of SpinTimer. ShowClockText
 * may be called repeatedly, as it renews its connection each time and fills the text at once while
 * the timer ticks.
 */
#include "features/lucky_wheel/clock_text.h"

#include "features/day/spin_timer.h"
#include "framework/widgets/text_setters.h"

namespace quorbly {

void ClockText::ShowClockText(const std::string& action) {
    prefs.SpinWheelTag.set(action);
    log.debug("[AAAAAAAAAA] :{} isSpinTimerStart : {}", prefs.TotalSpinFreeTurn(),
              TextArgument(prefs.isSpinTimerStart()).text());
    auto& timer = instance<SpinTimer>();
    // A refill already under way keeps its start time.
    if (prefs.TotalSpinFreeTurn() <= 0) timer.startUnlessRunning();
    timer.ticked.disconnect(*this);
    listen(timer.ticked, &ClockText::UpdateText);
    if (timer.isTicking()) text2D_.setText(timer.timeLeft());
}

void ClockText::UpdateText(const std::string& text) {
    CExtension::SetText(ctx, text2D_, text);
}

}  // namespace quorbly
