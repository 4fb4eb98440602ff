// What the shell's screens ask about the player's account.
#pragma once

#include "online/cloud/user_controller.h"

namespace quorbly {

inline bool isSignInOn(const Context& ctx) {
    return ctx.prefs.enableDB() && ctx.prefs.enableFB();
}

inline bool isSignedIn(Context& ctx) {
    return isSignInOn(ctx) && ctx.engine.instance<UserController>().user().isFacebookLoggedIn();
}

}  // namespace quorbly
