// Base of the game's components: a component that can reach the running game's shared state.
#pragma once

#include "platform/engine/engine.h"
#include "state/context.h"

namespace quorbly {

class GameComponent : public Component {
public:
    using Component::Component;

protected:
    Context& ctx = engine().get<Context>();
    Prefs& prefs = ctx.prefs;
    Const& consts = ctx.consts;
    RemoteVar& remoteVar = ctx.remoteVar;
    GameEvents& events = ctx.events;
    Log& log = ctx.log;
};

}  // namespace quorbly
