#include "online/match/install_match.h"

#include "online/match/match_record.h"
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

    // The last run may have been killed between a win and its result dialog.
    ctx.events.headerStarted.connect(ctx, [&ctx] { payOwedPrize(ctx); });
}

}  // namespace quorbly
