#include "online/match/awaited_race.h"

#include "framework/feedback/toast.h"
#include "online/match/match_record.h"
#include "online/match/match_session.h"
#include "platform/services/hosted/hosted_services.h"

namespace quorbly {
namespace {

constexpr float kToastSeconds = 2.5F;

}  // namespace

AwaitedRace::AwaitedRace(const Placement& placement)
    : GameComponent(placement), server_(ctx.services.hosted.gameServer()) {}

void AwaitedRace::onCreate() {
    server_.setListener(this);
    // The results are the device's, whatever name it connects under.
    server_.connect("");
}

void AwaitedRace::onUpdate() {
    // A search has the connection now, and hears the result itself.
    if (find<MatchSession>()) return node().destroy();
    server_.dispatch(std::chrono::duration<double>{engine().time()});
}

void AwaitedRace::onConnectDone(RoomResult result) {
    const std::string room = awaitedRace(ctx);
    if (room.empty()) return finish();
    // Refused or unreachable, the server is asked again at the next start.
    if (result != RoomResult::Success) return node().destroy();
    // The results came first: a race that is neither decided nor still to be decided is one that the server has lost.
    if (!server_.undecidedRaces().contains(room)) {
        recordOwedRace(ctx, room, false);
        showToast(ctx, "Your last race was lost with the server's restart.", kToastSeconds);
        finish();
    }
}

void AwaitedRace::onRaceResult(const wire::RaceResult& result) {
    const bool awaited = result.room == awaitedRace(ctx);
    recordOwedRace(ctx, result.room, result.won);
    server_.resultHeard(result.room);
    if (!awaited) return;
    showToast(ctx, result.won ? "You won your last race: 400 coins!" : "You lost your last race.", kToastSeconds);
    finish();
}

void AwaitedRace::finish() {
    server_.disconnect();
    server_.setListener(nullptr);
    node().destroy();
}

void hearAwaitedRace(Context& ctx) {
    if (!awaitedRace(ctx).empty() && !ctx.engine.find<MatchSession>()) ctx.engine.instance<AwaitedRace>();
}

}  // namespace quorbly
