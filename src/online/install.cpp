/*
 * Registers the online component classes by name with the engine, wires the cloud controller to
 * the game's events, then hands over to installMatch. Control enters through installOnline; after
 * that, a sign-in request or the start of the header reaches the controller through the connected
 * events.
 */
#include "online/install.h"

#include "framework/header/header_manager.h"
#include "online/account/login_dialog.h"
#include "online/account/logout_dialog.h"
#include "online/account/profile_manager.h"
#include "online/cloud/retrieve_data_dialog.h"
#include "online/cloud/user_controller.h"
#include "online/leaderboard/custom_leaderboard_dialog.h"
#include "online/leaderboard/lb_item.h"
#include "online/leaderboard/lb_prize_distribution.h"
#include "online/leaderboard/lb_result_dialog.h"
#include "online/match/install_match.h"

namespace quorbly {
namespace {

void installCloud(Context& ctx) {
    ComponentRegistry& classes = ctx.engine.classes();
    classes.add<ChosenAvatar>("ChosenAvatar");
    classes.add<CustomLeaderboardDialog>("CustomLeaderboardDialog");
    classes.add<LB_Item>("LB_Item");
    classes.add<LBPrizeDistribution>("LBPrizeDistribution");
    classes.add<LBResultDialog>("LBResultDialog");
    classes.add<loginDialog>("loginDialog");
    classes.add<LogoutDialog>("LogoutDialog");
    classes.add<ProfileManager>("ProfileManager");
    classes.add<RetrieveDataDialog>("RetrieveDataDialog");

    // It exists before the first frame, so that it misses no change of a preference.
    auto& cloud = ctx.engine.instance<UserController>();
    ctx.events.signInRequested.connect(cloud, [&cloud] { cloud.FacebookLogin(); });
    // The handler dereferences what find returns, so this event may only be raised while a
    // HeaderManager exists.
    ctx.events.headerStarted.connect(cloud, [&ctx, &cloud] {
        HeaderManager& header = *ctx.engine.find<HeaderManager>();
        cloud.initStart.connect(header, [&header](std::string_view message) { header.CloudInitStart(message); });
        ctx.events.initEnd.connect(header, [&header] { header.CloudInitEnd(); });
        // Comes after both connections, so that an initStart or initEnd raised during the call
        // already finds the header listening.
        cloud.Initialize();
    });
}

}  // namespace

void installOnline(Context& ctx) {
    installCloud(ctx);
    installMatch(ctx);
}

}  // namespace quorbly
