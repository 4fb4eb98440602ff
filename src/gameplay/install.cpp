#include "gameplay/install.h"

#include "gameplay/input/user_input.h"

namespace quorbly {
namespace {

void installPuzzle(Context& ctx) {
    ctx.events.headerStarted.connect(ctx, [&ctx] { ctx.engine.instance<UserInput>(); });
    ctx.events.inputAllowed.connect(ctx, [&ctx] { ctx.engine.instance<UserInput>().isGameInitialized = true; });
}

}  // namespace

void installGameplay(Context& ctx) {
    installPuzzle(ctx);
}

}  // namespace quorbly
