// What the shell's screens ask about the player's account.
#pragma once

#include "online/cloud/user_controller.h"
#include "state/prefs/flags.h"

namespace quorbly {

inline bool isSignedIn(Context& ctx) {
    return CUtils::isSignInOn(ctx) && ctx.engine.instance<UserController>().user().isFacebookLoggedIn();
}

}  // namespace quorbly
