/*
 * Decides from saved progress and flags whether to ask for a rating or a sign-in.
 */
#include "framework/dialogs/pop_up_rules.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/feedback/toast.h"
#include "state/prefs/flags.h"

namespace quorbly::CUtils {

void RateUsCheck(Context& ctx) {
    const Prefs& prefs = ctx.prefs;
    // Category 3 at level 0 and word 0 counts as new; category 0 never does, so a beginner isn't
    // asked.
    const bool newCategory = prefs.Unlocked_Category() > 0 && prefs.Unlocked_Level() == 0 && prefs.Unlocked_Word() == 0;
    if (newCategory && !IsGameRated(ctx) && !prefs.IsTempRateUsHide()) showDialog(ctx, DialogType::RateUs);
}

void FirstTimeFBLogin(Context& ctx) {
    if (isSignInOn(ctx) && !ctx.prefs._1stTimeFBLoginAppearance()) {
        showDialog(ctx, DialogType::Login, DialogShow::REPLACE_CURRENT);
    }
}

void CheckAndShowInviteFriends(Context& ctx) {
    requireInternet(ctx);
}

}  // namespace quorbly::CUtils
