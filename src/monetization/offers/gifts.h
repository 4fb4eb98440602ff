// The gifts that wait for the player: the special one from the server, and those of the daily features.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbly {

struct Context;

namespace CUtils {

/// Shows the special gift, if one waits. While another dialog is in the way, it goes on waiting. Once shown, the gift
/// is owed until it is paid: by its claim, when its dialog goes or the app quits first, or at the next start after a
/// kill.
void SpecialGifts(Context& ctx);
/// Shows the gift of `Const::currentDailyBonusOffer`, if one waits, in the place of the current dialog.
void LoadOffer(Context& ctx, std::string_view title);
/// Drops the special gift's text, first putting it in the place of a daily gift that waits.
void CheckForGift(Context& ctx);

/// The fields of that login day's gift.
std::optional<std::vector<std::string>> CheckDayHasOffer(const Context& ctx, int day);
std::optional<std::string> GetTodaysOffer(const Context& ctx, int day);

}  // namespace CUtils
}  // namespace quorbly
