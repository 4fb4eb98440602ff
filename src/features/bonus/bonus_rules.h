// When the daily bonus is due, and when it offers itself.
#pragma once

namespace quorbly {

struct Context;

namespace CUtils {
[[nodiscard]] bool isDailyBonusAvailable(const Context& ctx);
/// Runs at each puzzle load, and opens a bonus that is due at the third of the run.
void ShowDailyReward(Context& ctx);
}  // namespace CUtils

}  // namespace quorbly
