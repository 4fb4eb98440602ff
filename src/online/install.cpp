#include "online/install.h"

#include "framework/header/header_manager.h"
#include "online/cloud/user_controller.h"
#include "online/match/install_match.h"

namespace quorbly {
namespace {

void installCloud(Context& ctx) {
    // It exists before the first frame, so that it misses no change of a preference.
    auto& cloud = ctx.engine.instance<UserController>();
    ctx.events.headerStarted.connect(cloud, [&ctx, &cloud] {
        HeaderManager& header = *ctx.engine.find<HeaderManager>();
        cloud.initStart.connect(header, [&header](std::string_view message) { header.CloudInitStart(message); });
        ctx.events.initEnd.connect(header, [&header] { header.CloudInitEnd(); });
        cloud.Initialize();
    });
}

}  // namespace

void installOnline(Context& ctx) {
    installCloud(ctx);
    installMatch(ctx);
}

}  // namespace quorbly
