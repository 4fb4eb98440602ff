#include "online/match/install_match.h"

#include "online/match/awaited_race.h"
#include "online/match/match_record.h"
#include "online/match/match_session.h"
#include "online/screens/entry_dialog.h"
#include "online/screens/match_header.h"
#include "online/screens/match_quit_dialog.h"
#include "online/screens/matchmaking_dialog.h"
#include "online/screens/note_dialog.h"
#include "online/screens/result_dialog.h"

namespace quorbly {

void installMatch(Context& ctx) {
    ComponentRegistry& classes = ctx.engine.classes();
    classes.add<MatchMakingDialog>("MatchMakingDialog");
    classes.add<MultiPlayerDialog>("MultiPlayerDialog");
    classes.add<MultiplayerQuitDialog>("MultiplayerQuitDialog");
    classes.add<MultiplayerWinDialog>("MultiplayerWinDialog");
    classes.add<MutiplayerMainUI>("MutiplayerMainUI");
    classes.add<NoteDialog>("NoteDialog");

    // A cancelled search leaves the flag set. A board built under it with no session would be a race with no way out.
    ctx.engine.stage().sceneLoading.connect(ctx, [&ctx](const Scene& scene) {
        const bool isBoard = scene.buildIndex == CommonConst::GAMEPLAY_SCENE_NO;
        if (isBoard && !ctx.engine.find<MatchSession>()) ctx.consts.MULTIPLAYER_CLICK = false;
    });
    // The last run may have been killed between a win and its result dialog.
    // It may also have ended before it heard a race's result, which the server keeps for the device.
    ctx.events.headerStarted.connect(ctx, [&ctx] {
        payOwedPrize(ctx);
        hearAwaitedRace(ctx);
    });
}

}  // namespace quorbly
