#include "gameplay/install.h"

#include "gameplay/input/user_input.h"
#include "gameplay/progress/install_progression.h"

namespace quorbly {
namespace {

void installPuzzle(Context& ctx) {
    ctx.events.headerStarted.connect(ctx, [&ctx] { ctx.engine.instance<UserInput>(); });
    ctx.events.inputAllowed.connect(ctx, [&ctx] { ctx.engine.instance<UserInput>().isGameInitialized = true; });
}

}  // namespace

void installGameplay(Context& ctx) {
    installPuzzle(ctx);
    installProgression(ctx);
}

}  // namespace quorbly
