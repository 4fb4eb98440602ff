// When the game asks the player to rate it or to sign in.
#pragma once

namespace quorbly {

struct Context;

namespace CUtils {

/// Asks for a rating at the very start of a new category, unless the game is rated or the player said not now.
void RateUsCheck(Context& ctx);
/// Offers the sign-in, if it is switched on and has never been offered.
void FirstTimeFBLogin(Context& ctx);
/// Tells a player who is offline so.
void CheckAndShowInviteFriends(Context& ctx);

}  // namespace CUtils
}  // namespace quorbly
