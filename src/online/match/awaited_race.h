// Hears, at the next start, the result of a race between two people that the last run could not hear.
#pragma once

#include "platform/services/hosted/game_server_listener.h"
#include "state/game_component.h"

namespace quorbly {

class GameServer;

/// Lives while a race's result is awaited and no search runs: a search's own listener hears the result then.
class AwaitedRace final : public GameComponent, public GameServerListener {
public:
    explicit AwaitedRace(const Placement& placement);

private:
    void onCreate() override;
    void onUpdate() override;
    void onConnectDone(RoomResult result) override;
    void onRaceResult(const wire::RaceResult& result) override;
    void finish();

    GameServer& server_;
};

/// Starts listening when a race's result is awaited.
void hearAwaitedRace(Context& ctx);

}  // namespace quorbly
